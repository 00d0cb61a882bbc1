#pragma once
#include <memory>
#include <nlohmann/json.hpp>

#include "framework/Base.h"

namespace tadpole {

class ExplorationRows {
  public:
    // The exploration screen of lesson set `set` (0: unknown) for a movie with
    // these params: the hot spots of its row, the judged drag of set 19, or
    // the row its params borrow. Without one, only the standard buttons work
    // and the trace says why.
    static std::shared_ptr<Base> make(int set, const nlohmann::json& params);
};

}  // namespace tadpole
