#include "Codes/Variants.h"

#include "Codes/FreeDrawingScreen.h"
#include "Codes/PressedPickerScreen.h"

namespace tadpole {

namespace {

// GCC 12 at -O3 takes the strings of options written inside this long
// initialiser list for possibly uninitialised when it inlines their
// destruction; they are always initialised (a false positive).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::vector<GameVariant> makeRows() {
    return {
        // Lesson set 1: pair linking, then three paint-by-frame screens.
        {.set = 1, .kind = 1, .mechanics = {use(LinkSingle{.count = 10})}},
        {.set = 1,
         .kind = 2,
         .mechanics = {use(PrintJump{.count = 4, .palette = {.prefix = "color", .count = 4}})}},
        {.set = 1,
         .kind = 3,
         .mechanics = {use(PrintJump{.count = 4, .palette = {.prefix = "color", .count = 4}})}},
        {.set = 1,
         .kind = 4,
         .mechanics = {use(PrintJump{
             .prefix = "btnA", .count = 25, .palette = {.prefix = "color", .count = 5}})}},

        // Lesson set 2: toggling, crossing the river, linking, two reveal sequences.
        {.set = 2,
         .kind = 1,
         .mechanics = {use(ClickSwitchV2{.count = 12})},
         .screen = ownScreen<PressedPickerScreen>()},
        {.set = 2,
         .kind = 2,
         .mechanics = {use(ClickGuoHe{.stones = {.prefix = "btn", .first = 1, .count = 5},
                                      .pieces = {.prefix = "line", .first = 1, .count = 5},
                                      .mover = "mctu"})}},
        {.set = 2, .kind = 3, .mechanics = {use(LinkSingle4{.count = 10})}},
        {.set = 2,
         .kind = 4,
         .mechanics = {use(ClickShowPicV2{.dots = {.prefix = "btn", .count = 5},
                                          .segments = {.prefix = "line", .count = 4}}),
                       use(ClickShowPicV2{.dots = {.prefix = "Btn", .count = 5},
                                          .segments = {.prefix = "Line", .count = 4}})}},

        // Lesson set 3 (game3 judges columns by a rule of its own and is not a row yet).
        {.set = 3, .kind = 1, .mechanics = {use(LinkSingle4{.count = 10})}},
        {.set = 3, .kind = 2, .mechanics = {use(ClickSwitchV2{.count = 3})}},
        {.set = 3, .kind = 4, .mechanics = {use(LinkSingle4{.count = 10})}},

        // Lesson set 12: marking pictures, two linking screens, tint painting.
        {.set = 12, .kind = 1, .mechanics = {use(ClickSwitchV2{.count = 12})}},
        {.set = 12, .kind = 2, .mechanics = {use(LinkSingle4{.count = 8})}},
        {.set = 12, .kind = 3, .mechanics = {use(LinkSingle4{.count = 8})}},
        {.set = 12,
         .kind = 4,
         .mechanics = {use(
             PrintColor2{.count = 9, .colours = {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00}})}},

        // Lesson set 13: pieces into slots; game2 accepts one of several pieces per slot.
        {.set = 13, .kind = 1, .mechanics = {use(DragFill{.slots = 6})}},
        {.set = 13, .kind = 2, .mechanics = {use(DragFill2{.slots = 4})}},
        {.set = 13, .kind = 3, .mechanics = {use(DragFill{.slots = 4})}},
        {.set = 13, .kind = 4, .mechanics = {use(DragFill{.slots = 3})}},

        // Lesson set 14: two marking screens, free drawing, and a screen with no task.
        {.set = 14, .kind = 1, .mechanics = {use(ClickSwitchV2{.count = 5})}},
        {.set = 14, .kind = 2, .mechanics = {use(ClickSwitchV2{.count = 7})}},
        {.set = 14,
         .kind = 3,
         .mechanics = {use(FreeDrawing{})},
         .screen = ownScreen<FreeDrawingScreen>()},
        {.set = 14, .kind = 4, .mechanics = {}},

        // Lesson set 15 (game3 borrows an earlier set's row).
        {.set = 15, .kind = 1, .mechanics = {use(LinkSingle{.count = 8})}},
        {.set = 15, .kind = 2, .mechanics = {use(DragFill{.slots = 3})}},
        {.set = 15,
         .kind = 4,
         .mechanics = {use(
             PrintColor2{.count = 12, .colours = {0xFF0000, 0xFFFF00, 0x00FFFF, 0x00FF00}})}},

        // Lesson set 16: five games; game4's pictures start on frame 2 and toggle to 1.
        {.set = 16,
         .kind = 1,
         .mechanics = {use(
             PrintJump{.prefix = "btnA", .count = 2, .palette = {.prefix = "color", .count = 3}})}},
        {.set = 16,
         .kind = 2,
         .mechanics = {use(PrintColor2{.count = 3, .colours = {0xE60027, 0xFFFF00, 0x0000FF}})}},
        {.set = 16, .kind = 3, .mechanics = {use(DragFill{.slots = 3})}},
        {.set = 16,
         .kind = 4,
         .mechanics = {use(ClickSwitchV2{.count = 8, .defaultFrame = 2, .jumpFrame = 1})}},
        {.set = 16,
         .kind = 5,
         .mechanics = {use(PrintColor2{.count = 5, .colours = {0xE60027, 0x0000FF}})}},
    };
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace

ElementNeeds GameVariant::elements() const {
    ElementNeeds all;
    for (const auto& m : mechanics) all.add(m.elements);
    return all;
}

std::string GameVariant::mechanicNames() const {
    std::string names;
    for (const auto& m : mechanics) names += (names.empty() ? "" : " + ") + m.name;
    return names;
}

const std::vector<GameVariant>& VariantTable::rows() {
    static const std::vector<GameVariant> table = makeRows();
    return table;
}

const GameVariant* VariantTable::find(int set, int kind) {
    for (const auto& v : rows())
        if (v.set == set && v.kind == kind) return &v;
    return nullptr;
}

int VariantTable::lastGame(int set) {
    switch (set) {
        case 10:
            return 7;
        case 16:
        case 17:
            return 5;
        case 18:
            return 6;
        default:
            return set >= 1 && set <= 20 ? 4 : 0;
    }
}

std::string VariantTable::prevLabel(int set, int kind) {
    return kind > 1 && kind <= lastGame(set) ? gameLabel(kind - 1) : "";
}

std::string VariantTable::nextLabel(int set, int kind) {
    return kind >= 1 && kind < lastGame(set) ? gameLabel(kind + 1) : "";
}

std::string gameLabel(int kind) { return "Game" + std::to_string(kind); }

}  // namespace tadpole
