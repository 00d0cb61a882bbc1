/*
 * Keeps one fixed table of activities: each entry ties a short name to a description, the screen
 * rows that play it, a sample of its params and a picture. Three small helpers build the row
 * lists, and the table is assembled once, on the first call of all(). The lookups by name and the
 * list of names read that same table, so what they give follows its order. The table is const and
 * lives until the program ends, which keeps pointers into it valid.
 */
#include "Codes/lessons/Activities.h"

namespace tadpole {

namespace {

// Game rows of one lesson set: games(3, {1, 4}) is set 3's game1 and game4.
std::vector<RowAddress> games(int set, std::initializer_list<int> kinds) {
    // The rows come out in the order of kinds, and that order matters: a list's first row is the
    // one the entry's example and picture belong to. games(19, {1, 2}) gives {19, "game1"} and
    // then {19, "game2"}.
    std::vector<RowAddress> out;
    for (int k : kinds) out.push_back({set, "game" + std::to_string(k)});
    return out;
}

// The numbers here are lesson sets, not kinds as in games(): practice({5, 19}) gives {5, "baobao"}
// and {19, "baobao"}.
std::vector<RowAddress> practice(std::initializer_list<int> sets) {
    std::vector<RowAddress> out;
    for (int s : sets) out.push_back({s, "baobao"});
    return out;
}

// Appends the lists one after another and neither sorts nor drops duplicates, so the first row of
// the first part stays first. The parts are copied, because the elements of an initializer_list
// are const and cannot be moved from.
std::vector<RowAddress> joined(std::initializer_list<std::vector<RowAddress>> parts) {
    std::vector<RowAddress> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Each entry fills Activity by position: name, does, rows, example, picture. The first three
// strings and the last are of the same type or convert alike, so two swapped texts would still
// compile. The example is plain text here and nothing parses it, so a slip in its JSON does not
// show when the table is built.
std::vector<Activity> makeActivities() {
    // When adding rows, keep the one shown by the picture in front. That is why toggle-pictures
    // starts with games(8, {2}) and only then goes on with set 2: its example and its picture are
    // those of set 8's game2. For link-pairs the joined list runs {1, "game1"}, {4, "game2"}, {6,
    // "game4"} and so on, and ends with {2, "baobao"}. Its example names each pair from both
    // sides: entry 0 is 6 and entry 6 is 0.
    return {
        {"link-pairs", "joins each picture to its partner with a line, by two taps or a drag",
         joined({games(1, {1}), games(4, {2}), games(6, {4}), games(8, {4}), games(15, {1}),
                 games(19, {1, 2}), practice({2})}),
         R"({"answer": [6, 8, 9, 5, 7, 3, 0, 4, 1, 2]})", "lesson1-game1.png"},
        {"link-after-picker",
         "taps the picker, then joins pictures in pairs; a picture may be left without a partner",
         joined({games(2, {3}), games(3, {1, 4}), games(12, {2, 3})}),
         R"({"answer": [7, 9, 5, 8, 6, 2, 4, 0, 3, 1]})", "game-set02-game3.png"},
        {"link-many", "taps the picker, then joins a picture to each of its partners, one or more",
         games(7, {2}), R"({"answer": [[3, 5], [4], [-2], [0], [1], [0]]})",
         "game-set07-game2.png"},
        {"paint-by-pots",
         "taps a paint pot, then the parts of a picture to paint them in its colour",
         joined({games(1, {2, 3, 4}), games(11, {2}), games(16, {1}), games(17, {4})}),
         R"({"answer": [3, 2, 4, 5]})", "lesson1-game2.png"},
        {"paint-from-start",
         "paints the parts of a picture at once, and with another colour after tapping its button",
         games(18, {5}), R"({"answer": [2, 3]})", "game-set18-game5.png"},
        {"colour-columns",
         "colours the cells of columns so that each column holds as many coloured cells as asked",
         joined({games(3, {3}), games(4, {4}), games(5, {2, 4})}), R"({"answer": [3, 5, 2, 4]})",
         "game-set03-game3.png"},
        {"colour-fill", "taps a colour, then the regions that should take it",
         joined({games(4, {3}), games(6, {2}), games(12, {4}), games(15, {4}), games(16, {2, 5}),
                 games(17, {2}), games(18, {2}), games(20, {1, 3, 4}), practice({20})}),
         R"({"answer": [0, 1, 3, -1, -2]})", "game-set04-game3.png"},
        {"toggle-pictures",
         "taps the picker, then the pictures that fit; each changes its look, and back on a "
         "second tap",
         joined({games(8, {2}), games(2, {1}), games(3, {2}), games(9, {1, 2, 3, 4}),
                 games(10, {5}), games(11, {1, 3, 4}), games(12, {1}), games(14, {1, 2}),
                 games(16, {4}), games(17, {1, 3, 5}), games(19, {3}), games(20, {2}),
                 practice({9})}),
         R"({"answer": [2, 1, 2, 1, 2, 1]})", "game-set08-game2.png"},
        {"two-pickers-then-count",
         "marks pictures of two groups, each opened by its own picker, then drags pieces into "
         "areas to count",
         joined({games(6, {3}), games(7, {1, 3}), games(8, {1})}),
         R"({"ans": [2, 1], "Ans": [2], "ANs": [2, 1, 0]})", "game-set06-game3.png"},
        {"mark-how-many", "taps the picker, then marks as many pictures of each group as asked",
         games(10, {3}), R"({"ans": 2, "Ans": 1})", "game-set10-game3.png"},
        {"cross-the-river",
         "taps the stepping stones in order; the path shows and the mover crosses", games(2, {2}),
         "{}", "game-set02-game2.png"},
        {"join-the-dots",
         "taps the picker, then the dots in order; each tap draws the next line of the picture",
         games(2, {4}), "{}", "game-set02-game4.png"},
        {"watch-a-demo", "taps the button and watches what it shows; nothing is judged",
         games(5, {1}), "{}", "game-set05-game1.png"},
        {"arrange-in-slots", "drags pieces into slots; any one of several arrangements is right",
         games(5, {3}),
         R"({"answer": [[[0], [1], [2], [], [3, 4, 5], [], [3, 4, 5], [], [3, 4, 5]]]})",
         "game-set05-game3.png"},
        {"count-into-areas", "drags pictures into areas so that each area holds as many as asked",
         joined({games(10, {1}), practice({3})}), R"({"answer": [0, 1]})", "game-set10-game1.png"},
        {"sort-into-areas", "drags each picture into the area it belongs in",
         joined({games(10, {2, 4, 6}), practice({12})}),
         R"({"answer": [0, -2], "alternatives": [[-2, 0]]})", "game-set10-game2.png"},
        {"slots-and-count",
         "drags pieces into slots and other pictures into areas, counted as they lie",
         games(10, {7}),
         R"({"answer": [-1, -1, 0, 1], "lists": [[], [], [0], [1]], "counts": [3, 1]})",
         "game-set10-game7.png"},
        {"drag-into-slots", "drags each piece onto the slot it belongs on",
         joined({games(13, {1, 3, 4}), games(15, {2}), games(16, {3}), games(18, {4}),
                 practice({5, 19})}),
         R"({"answer": [2, 5, 0, 4, 1, 3]})", "game-set13-game1.png"},
        {"drag-into-slots-of-choice",
         "drags pieces onto slots, each slot taking any one of the pieces listed for it",
         joined({games(13, {2}), games(18, {3, 6}), practice({10})}),
         R"({"lists": [[0, 2], [0, 2], [1, 3], [1, 3]]})", "game-set13-game2.png"},
        {"slots-by-type", "drags pieces into slots, each slot asking for a type of piece",
         games(18, {1}), R"({"types": [0, 1, 1, 0, 1], "answer": [1, 0, 1, 0, 1]})",
         "game-set18-game1.png"},
        {"draw-freely", "draws on a board with a chosen colour and pen width; nothing is judged",
         joined({games(14, {3}), practice({13})}), "{}", "game-set14-game3.png"},
        {"no-task", "looks at a picture; only the standard buttons answer", games(14, {4}), "{}",
         "game-set14-game4.png"},
        {"sort-into-bins",
         "drags items into bins; the bins are judged by the items in each, or by how many",
         practice({1, 4, 6}), R"({"answer": [[1, 6], [2, 4], [3, 5]]})", "practice-set01.png"},
        {"number-cards", "drags number cards into boxes, each box asking for one card",
         practice({7, 8}), R"({"labels": ["2", "3", "4", "5"], "answer": ["3"]})",
         "practice-set07.png"},
        {"pen-colouring", "picks up the pen, dips it in a pot and taps the regions to colour them",
         practice({11, 15}), "{}", "practice-set11.png"},
        {"stepping-stones", "taps the right stone of each step to walk the path to its end",
         practice({14}), "{}", "practice-set14.png"},
        {"match-shapes", "drags each shape onto a shadow of its kind", practice({16, 17, 18}), "{}",
         "practice-set16.png"},
    };
}

}  // namespace

// The function-local static is built by the first caller, and the language makes that safe when
// several threads arrive together. Later calls return the same vector, so references and pointers
// to its entries stay good.
const std::vector<Activity>& Activities::all() {
    static const std::vector<Activity> table = makeActivities();
    return table;
}

// Compares whole names, case included, from the top of the table. Names must therefore be unique:
// a second entry with the same name could never be reached from here.
const Activity* Activities::named(const std::string& name) {
    for (const auto& a : all())
        if (a.name == name) return &a;
    // An unknown name is an ordinary outcome, so callers have to test the pointer before using it.
    // names() gives the list of names that would have matched.
    return nullptr;
}

// Returns copies in table order, which the caller may sort or change without touching the table.
std::vector<std::string> Activities::names() {
    std::vector<std::string> out;
    for (const auto& a : all()) out.push_back(a.name);
    return out;
}

}  // namespace tadpole
