/*
 * Holds the table that gives each lesson set its practice task, and resolves a movie's set and
 * parameters to one row of it. bindPractice settles which set is played, finds its row and
 * prepares the makers of its mechanics, leaving a text in problem when it finds no row. The
 * resulting binding is what a PracticeScreen is built from, and practiceElementsNeeded reads the
 * same binding to list the elements.
 */
#include "Codes/practice/PracticeRows.h"

#include "Codes/games/GameBinding.h"
#include "Codes/games/Mechanics.h"
#include "Codes/lessons/ScreenBorrow.h"
#include "Codes/practice/BinSortScreen.h"
#include "Codes/practice/PenColouringScreen.h"
#include "Codes/practice/ShapeMatchScreen.h"
#include "Codes/practice/SteppingStoneScreen.h"

namespace tadpole {

namespace {

// The `screen` of a row whose screen has logic of its own, with its options.
template <class Screen, class Options>
OwnPracticeScreen own(Options options) {
    // The maker keeps its own copy of the options because it is called after this function has
    // returned. The needs are worked out at once, from the same options, so the two agree.
    return {.make = [options](PracticeBinding&& b) -> std::shared_ptr<rt::Clip> {
                return std::make_shared<Screen>(std::move(b), options);
            },
            .elements = Screen::elements(options)};
}

template <class Screen>
OwnPracticeScreen own() {
    return {.make = [](PracticeBinding&& b) -> std::shared_ptr<rt::Clip> {
                return std::make_shared<Screen>(std::move(b));
            },
            .elements = Screen::elements()};
}

std::vector<PracticeRow> makeRows() {
    using Bins = BinSortScreen::Options;
    using Rule = BinSortScreen::Rule;
    using Shapes = ShapeMatchScreen::Options;
    // Each row fills either mechanics or screen and leaves the other empty. Set numbers must stay
    // unique, since find stops at the first match.
    return {
        {.set = 1, .screen = own<BinSortScreen>(Bins{.items = 6, .bins = 3, .rule = Rule::Sorted})},
        {.set = 2, .mechanics = {use(LinkSingle{.count = 10})}},
        {.set = 3, .mechanics = {use(DragFreeNoCopyCountArea{.count = 15, .areaCount = 4})}},
        // Four pieces for three slots: one is a decoy that may lie anywhere.
        {.set = 4,
         .screen = own<BinSortScreen>(Bins{.items = 10, .bins = 3, .rule = Rule::Shrunk})},
        {.set = 5,
         .mechanics = {use(DragFill{.count = 4, .areas = {.prefix = "area", .count = 3}})}},
        {.set = 6,
         .screen = own<BinSortScreen>(Bins{.items = 3, .bins = 1, .rule = Rule::Counted})},
        {.set = 7, .mechanics = {use(DragFillNum{.cards = 4, .boxCount = 1})}},
        {.set = 8, .mechanics = {use(DragFillNum{.cards = 5, .boxCount = 2})}},
        // The pictures start on frame 2; a click flips one to frame 1 and back.
        {.set = 9,
         .mechanics = {use(ClickSwitchV2{.count = 6, .defaultFrame = 2, .jumpFrame = 1})}},
        // Six slots, three of which each accept any of the three pieces.
        {.set = 10,
         .mechanics = {use(DragFill2ByLists{
             .count = 3, .areas = {.prefix = "area", .count = 6}, .key = "answer"})}},
        {.set = 11,
         .screen = own<PenColouringScreen>(PenColouring::Options{
             .pots = 3, .regions = 3, .marker = true, .restartSilences = false, .judged = true})},
        {.set = 12, .mechanics = {use(DragClassifyV3{.count = 6, .areaCount = 3})}},
        {.set = 13, .mechanics = {use(FreeDrawing{})}},
        {.set = 14, .screen = own<SteppingStoneScreen>()},
        {.set = 15,
         .screen = own<PenColouringScreen>(PenColouring::Options{.pots = 6, .regions = 4})},
        {.set = 16, .screen = own<ShapeMatchScreen>(Shapes{.count = 5})},
        {.set = 17, .screen = own<ShapeMatchScreen>(Shapes{.count = 5})},
        {.set = 18,
         .screen = own<ShapeMatchScreen>(
             Shapes{.count = 9, .touch = ShapeMatchScreen::Touch::HoldsPoint})},
        {.set = 19,
         .mechanics = {use(DragFill{.count = 4, .areas = {.prefix = "area", .count = 4}})}},
        {.set = 20,
         .mechanics = {use(PrintColor2{.count = 6, .colours = {0xFF0000, 0xFFFF00, 0x00FFFF}})}},
    };
}

}  // namespace

ElementNeeds PracticeRow::elements() const {
    // One of the two parts is empty in each row of the table, so adding both serves either kind
    // without a test.
    ElementNeeds needs = elementsOf(mechanics);
    needs.add(screen.elements);
    return needs;
}

std::string PracticeRow::mechanicNames() const { return namesOf(mechanics); }

const std::vector<PracticeRow>& PracticeTable::rows() {
    // Built on the first call and never changed afterwards, so the row pointers that find returns
    // and bindings store stay valid.
    static const std::vector<PracticeRow> table = makeRows();
    return table;
}

const PracticeRow* PracticeTable::find(int set) {
    for (const auto& r : rows())
        if (r.set == set) return &r;
    // Null stands for a set without a row, such as 21 when the table ends at 20.
    return nullptr;
}

PracticeBinding bindPractice(int set, const nlohmann::json& params, std::string movieFile) {
    PracticeBinding b;
    b.set = set;
    b.params = params;
    b.movieFile = std::move(movieFile);
    // The row stays null and the problem empty here, so InitGame adds no second trace line.
    if (set == 0) return b;  // already reported once for the lesson folder
    // Gives the set to play, which may be a borrowed one. On 0 the binding keeps its own set
    // number, so the buttons still follow that set while no task runs.
    const int played = playedSet(set, params, "baobao", b.problem);
    if (played == 0) return b;
    // A borrow of its own kind brings that set's buttons too, as for the other kinds.
    b.set = played;
    // If set 5 borrows set 3, this looks up row 3, and b.set is already 3 for the buttons.
    b.row = PracticeTable::find(played);
    if (!b.row) {
        b.problem = "lesson set " + std::to_string(played) + " has no practice screen";
        return b;
    }
    b.makers = prepareMechanics(b.row->mechanics, params, b.problem);
    return b;
}

std::vector<ElementNeed> practiceElementsNeeded(const PracticeBinding& b) {
    // Asks for the buttons by b.set, as InitEvents does, so a borrowing movie is checked against
    // the borrowed set's buttons.
    ElementNeeds needs = LessonIndex::buttons(b.set, "baobao").needs();
    if (b.row) needs.add(b.row->elements());
    return needs.list();
}

}  // namespace tadpole
