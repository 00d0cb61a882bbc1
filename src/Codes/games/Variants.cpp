#include "Codes/games/Variants.h"

#include "Codes/games/ColumnCountScreen.h"
#include "Codes/games/FreeDrawingScreen.h"
#include "Codes/games/GameBinding.h"
#include "Codes/games/Mechanics.h"
#include "Codes/games/PressedPickerScreen.h"
#include "Codes/games/RevealDemoScreen.h"

namespace tadpole {

namespace {

// The rival-picker screens of sets 6, 7 and 8: two toggle groups, `btn` opened
// by `color0` and `Btn` by `Color0`, each picker disarming the other group,
// then a counting drag of `BTn` pieces over as many areas; keys `ans`, `Ans`,
// `ANs`.
std::vector<MechanicUse> rivalPickers(int first, int second, int pieces) {
    return {use(RivalToggles{.toggles = {.count = first, .key = "ans"}, .rival = "Color0"}),
            use(RivalToggles{
                .toggles = {.prefix = "Btn", .count = second, .picker = "Color0", .key = "Ans"},
                .rival = "color0"}),
            use(DragFreeNoCopyCountAreaV2{
                {.prefix = "BTn", .count = pieces, .areaCount = pieces, .key = "ANs"}})};
}

// The slots `area0` … of a drag row.
ElementRun slots(int count) { return {.prefix = "area", .count = count}; }

// GCC 12 at -O3 takes the unwinding paths of this long list of temporaries for
// reads of strings not yet built (-Wmaybe-uninitialized); no such read exists.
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

        // Lesson set 3: linking, toggling, a tower of painted cells per column, linking.
        {.set = 3, .kind = 1, .mechanics = {use(LinkSingle4{.count = 10})}},
        {.set = 3, .kind = 2, .mechanics = {use(ClickSwitchV2{.count = 3})}},
        {.set = 3,
         .kind = 3,
         .mechanics = {use(
             PrintColor{.count = 20, .colours = {0xE60027, 0xFFFF00, 0x8B00FF, 0x00FF00}})},
         .screen = columnCounts({.columns = 4, .rows = 5})},
        {.set = 3, .kind = 4, .mechanics = {use(LinkSingle4{.count = 10})}},

        // Lesson set 4 (game1 borrows a row): linking, colour by key, column counts.
        {.set = 4, .kind = 2, .mechanics = {use(LinkSingle{.count = 6})}},
        {.set = 4,
         .kind = 3,
         .mechanics = {use(
             PrintColor2{.count = 5, .colours = {0xE60027, 0xFFFF00, 0xFF82FF, 0x00FF00}})}},
        {.set = 4,
         .kind = 4,
         .mechanics = {use(
             PrintColor{.count = 15, .colours = {0xE60027, 0xFFFF00, 0xFF99CC, 0x00FF00}})},
         .screen = columnCounts({.columns = 3, .rows = 5})},

        // Lesson set 5: a demonstration, column counts (game2 with an erasing
        // colour), slots with eight right arrangements, column counts.
        {.set = 5, .kind = 1, .screen = ownScreen<RevealDemoScreen>()},
        {.set = 5,
         .kind = 2,
         .mechanics = {use(PrintColor{.count = 16,
                                      .colours = {0xE60027, 0xFFFF00, 0x0000FF, 0x66FF00, 0xFEFEFB},
                                      .unpainted = 0xFEFEFB})},
         .screen = columnCounts({.columns = 4, .rows = 4, .erasing = 4})},
        {.set = 5,
         .kind = 3,
         .mechanics = {use(DragFillV3ByArrangements{.count = 6, .areaCount = 9})}},
        {.set = 5,
         .kind = 4,
         .mechanics = {use(
             PrintColor{.count = 12, .colours = {0xE60027, 0xFFFF00, 0x0000FF, 0x00FF00}})},
         .screen = columnCounts({.columns = 4, .rows = 3})},

        // Lesson set 6 (game1 borrows a row): colour by key, two rival toggle
        // groups with a counting drag, linking.
        {.set = 6,
         .kind = 2,
         .mechanics = {use(
             PrintColor2{.count = 24, .colours = {0xE60027, 0x66FF00, 0xFF81FF, 0xFFFFFF}})}},
        {.set = 6, .kind = 3, .mechanics = rivalPickers(2, 1, 3)},
        {.set = 6, .kind = 4, .mechanics = {use(LinkSingle{.count = 6})}},

        // Lesson set 7 (game4 borrows a row): rival toggle groups with a
        // counting drag, lines to several partners, rival toggle groups again.
        {.set = 7, .kind = 1, .mechanics = rivalPickers(1, 2, 2)},
        {.set = 7, .kind = 2, .mechanics = {use(LinkMultiV3{.count = 6})}},
        {.set = 7, .kind = 3, .mechanics = rivalPickers(1, 1, 2)},

        // Lesson set 8: rival toggle groups with a counting drag, toggling,
        // (game3 borrows a row), pair linking.
        {.set = 8, .kind = 1, .mechanics = rivalPickers(3, 1, 2)},
        {.set = 8, .kind = 2, .mechanics = {use(ClickSwitchV2{.count = 6})}},
        {.set = 8, .kind = 4, .mechanics = {use(LinkSingle{.count = 10})}},

        // Lesson set 9: four toggle hunts.
        {.set = 9, .kind = 1, .mechanics = {use(ClickSwitchV2{.count = 6})}},
        {.set = 9, .kind = 2, .mechanics = {use(ClickSwitchV2{.count = 10})}},
        {.set = 9, .kind = 3, .mechanics = {use(ClickSwitchV2{.count = 8})}},
        {.set = 9, .kind = 4, .mechanics = {use(ClickSwitchV2{.count = 4})}},

        // Lesson set 10: counting drag, classifying with alternative keys, two
        // counting toggle groups over one row, classifying, toggling, slots
        // judged by lists beside a counting drag on shared areas.
        {.set = 10,
         .kind = 1,
         .mechanics = {use(DragFreeNoCopyCountArea{.count = 1, .areaCount = 2})}},
        {.set = 10,
         .kind = 2,
         .mechanics = {use(
             DragClassifyV3{.count = 2, .areaCount = 2, .alternatives = "alternatives"})}},
        {.set = 10,
         .kind = 3,
         .mechanics = {use(ClickSwitchCountV2{.pictures = {.prefix = "btn", .count = 4},
                                              .key = "ans"}),
                       use(ClickSwitchCountV2{.pictures = {.prefix = "btn", .first = 4, .count = 3},
                                              .key = "Ans"})}},
        {.set = 10, .kind = 4, .mechanics = {use(DragClassifyV3{.count = 1, .areaCount = 1})}},
        {.set = 10, .kind = 5, .mechanics = {use(ClickSwitchV2{.count = 1})}},
        {.set = 10,
         .kind = 6,
         .mechanics = {use(
             DragClassifyV3{.count = 2, .areaCount = 2, .alternatives = "alternatives"})}},
        {.set = 10,
         .kind = 7,
         .mechanics = {use(DragFillV3ByLists{.count = 4, .areaCount = 4}),
                       use(DragFreeNoCopyCountArea{
                           .prefix = "Btn", .count = 4, .areaCount = 2, .key = "counts"})}},

        // Lesson set 11: toggling, painting with two colours, toggling.
        {.set = 11, .kind = 1, .mechanics = {use(ClickSwitchV2{.count = 2})}},
        {.set = 11,
         .kind = 2,
         .mechanics = {use(PrintJump{.count = 8, .palette = {.prefix = "color", .count = 2}})}},
        {.set = 11, .kind = 3, .mechanics = {use(ClickSwitchV2{.count = 5})}},
        {.set = 11, .kind = 4, .mechanics = {use(ClickSwitchV2{.count = 6})}},
        // Lesson set 12: marking pictures, two linking screens, tint painting.
        {.set = 12, .kind = 1, .mechanics = {use(ClickSwitchV2{.count = 12})}},
        {.set = 12, .kind = 2, .mechanics = {use(LinkSingle4{.count = 8})}},
        {.set = 12, .kind = 3, .mechanics = {use(LinkSingle4{.count = 8})}},
        {.set = 12,
         .kind = 4,
         .mechanics = {use(
             PrintColor2{.count = 9, .colours = {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00}})}},

        // Lesson set 13: pieces into slots; game2 accepts one of several pieces per slot.
        {.set = 13, .kind = 1, .mechanics = {use(DragFill{.count = 6, .areas = slots(6)})}},
        {.set = 13, .kind = 2, .mechanics = {use(DragFill2ByLists{.count = 4, .areas = slots(4)})}},
        {.set = 13, .kind = 3, .mechanics = {use(DragFill{.count = 4, .areas = slots(4)})}},
        {.set = 13, .kind = 4, .mechanics = {use(DragFill{.count = 3, .areas = slots(3)})}},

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
        {.set = 15, .kind = 2, .mechanics = {use(DragFill{.count = 3, .areas = slots(3)})}},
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
        {.set = 16, .kind = 3, .mechanics = {use(DragFill{.count = 3, .areas = slots(3)})}},
        {.set = 16,
         .kind = 4,
         .mechanics = {use(ClickSwitchV2{.count = 8, .defaultFrame = 2, .jumpFrame = 1})}},
        {.set = 16,
         .kind = 5,
         .mechanics = {use(PrintColor2{.count = 5, .colours = {0xE60027, 0x0000FF}})}},

        // Lesson set 17: toggling, colour fill, painting by frames.
        {.set = 17, .kind = 1, .mechanics = {use(ClickSwitchV2{.count = 8})}},
        {.set = 17,
         .kind = 2,
         .mechanics = {use(
             PrintColor2{.count = 3, .colours = {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00}})}},
        {.set = 17, .kind = 3, .mechanics = {use(ClickSwitchV2{.count = 6})}},
        {.set = 17,
         .kind = 4,
         .mechanics = {use(PrintJump{.count = 4, .palette = {.prefix = "color", .count = 4}})}},
        {.set = 17, .kind = 5, .mechanics = {use(ClickSwitchV2{.count = 3})}},

        // Lesson set 18: slot dragging by type, by piece and by lists, colour fill.
        {.set = 18,
         .kind = 1,
         .mechanics = {use(DragFillInClassifyOrder{.count = 5, .areas = slots(5)})}},
        {.set = 18,
         .kind = 2,
         .mechanics = {use(PrintColor2{.count = 3, .colours = {0xFF0000, 0x00FF00}})}},
        {.set = 18, .kind = 3, .mechanics = {use(DragFill2ByLists{.count = 6, .areas = slots(3)})}},
        {.set = 18, .kind = 4, .mechanics = {use(DragFill{.count = 2, .areas = slots(2)})}},
        {.set = 18,
         .kind = 5,
         .mechanics = {use(PrintJumpV3{.count = 2, .palette = {.prefix = "btnC", .count = 2}})}},
        {.set = 18, .kind = 6, .mechanics = {use(DragFill2ByLists{.count = 6, .areas = slots(6)})}},

        // Lesson set 19: two linking screens and toggling; game4 borrows a row.
        {.set = 19, .kind = 1, .mechanics = {use(LinkSingle{.count = 8})}},
        {.set = 19, .kind = 2, .mechanics = {use(LinkSingle{.count = 8})}},
        {.set = 19, .kind = 3, .mechanics = {use(ClickSwitchV2{.count = 5})}},

        // Lesson set 20: colour fill and toggling.
        {.set = 20,
         .kind = 1,
         .mechanics = {use(PrintColor2{.count = 3, .colours = {0xFF0000, 0xFFFF00, 0x00FF00}})}},
        {.set = 20, .kind = 2, .mechanics = {use(ClickSwitchV2{.count = 6})}},
        {.set = 20,
         .kind = 3,
         .mechanics = {use(PrintColor2{.count = 3, .colours = {0xE60027, 0xFFFF00, 0x2F79FD}})}},
        {.set = 20,
         .kind = 4,
         .mechanics = {use(PrintColor2{.count = 6, .colours = {0xE60027, 0xFFFF00, 0x00E7FE}})}},
    };
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace

ElementNeeds GameVariant::elements() const {
    ElementNeeds all;
    for (const auto& m : mechanics) all.add(m.elements);
    all.add(screen.elements);
    return all;
}

std::string GameVariant::mechanicNames() const { return namesOf(mechanics); }

const std::vector<GameVariant>& VariantTable::rows() {
    static const std::vector<GameVariant> table = makeRows();
    return table;
}

const GameVariant* VariantTable::find(int set, int kind) {
    for (const auto& v : rows())
        if (v.set == set && v.kind == kind) return &v;
    return nullptr;
}

}  // namespace tadpole
