#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace tadpole {

// The lesson set whose row a story, exploration or creation screen plays: its
// own, or the one its params borrow ("borrow": {"set": 3, "kind": "tanmi1"}).
// 0 with `problem` said when the borrow is malformed or names another kind.
int playedSet(int ownSet, const nlohmann::json& params, const std::string& kind,
              std::string& problem);

}  // namespace tadpole
