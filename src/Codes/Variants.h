#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tadpole {

// The mechanic a game variant hands its elements to.
enum class Mechanic { Link_Single, Print_Jump, Print_JumpV3 };

// A run of numbered elements: prefix + "0" ... prefix + (count - 1).
struct ElementRun {
    std::string prefix;
    int count = 0;
};

// One row of the variant table: what the game screen `game<kind>` of a lesson
// set creates. The answer key comes from the movie's params under `keyName`.
struct GameVariant {
    int set = 0;
    int kind = 0;  // 1 for game1 ... 7 for game7
    Mechanic mechanic = Mechanic::Link_Single;
    ElementRun elements;       // the linkable or paintable elements
    ElementRun palette;        // count 0 when the mechanic has none
    bool paintAtStart = true;  // Print_JumpV3 only
    std::string keyName = "answer";
};

// The table: later lesson sets are added as rows, not as classes.
class VariantTable {
  public:
    static const GameVariant* find(int set, int kind);
    // The last game of a lesson set's chain (4 in most sets); 0 for an unknown set.
    static int lastGame(int set);
    // Labels the previous and next buttons of game<kind> lead to ("" where the
    // chain has none).
    static std::string prevLabel(int set, int kind);
    static std::string nextLabel(int set, int kind);
};

// Reads and checks the answer key of a variant from a movie's params. On a bad
// or missing key, `problem` says what is wrong and the key is empty.
struct KeyReading {
    std::vector<int> key;
    std::string problem;
    bool ok() const { return problem.empty(); }
};
KeyReading readAnswerKey(const GameVariant& variant, const nlohmann::json& params);

std::string mechanicName(Mechanic m);
std::string gameLabel(int kind);  // "Game3"

}  // namespace tadpole
