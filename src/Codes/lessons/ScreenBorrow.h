#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace tadpole {

// The params field by which a movie plays another lesson set's row:
// "borrow": {"set": 3, "kind": "game2"}.
inline constexpr const char* kBorrowField = "borrow";

// A borrow as set and kind. A borrow may name the row by what the child does,
// "borrow": "link-pairs" or {"row": "link-pairs"} (the activity's first row);
// that is made {"set": 1, "kind": "game1"}. Any other value comes back as it
// is; a name no activity has gives null, with `problem` said.
nlohmann::json bySetAndKind(const nlohmann::json& borrow, std::string& problem);

// The lesson set whose row a story, exploration or creation screen plays: its
// own, or the one its params borrow ("borrow": {"set": 3, "kind": "tanmi1"}).
// 0 with `problem` said when the borrow is malformed or names another kind.
int playedSet(int ownSet, const nlohmann::json& params, const std::string& kind,
              std::string& problem);

// The lesson set whose class of `kind` a movie of lesson set `ownSet` plays,
// and so whose standard buttons it has: the one its params borrow when the
// borrow names the same kind, its own otherwise (a game may borrow another
// kind's row, and then keeps its lesson's buttons).
int classSet(int ownSet, const nlohmann::json& params, const std::string& kind);

}  // namespace tadpole
