#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/events/Event.h"

namespace tadpole {

// An event carrying a payload, kept unchanged (a LoadSwf request carries {"url": "game2"}).
class MsgEvent : public rt::Event {
  public:
    MsgEvent(std::string type, nlohmann::json param, bool bubbles = false)
        : rt::Event(std::move(type), bubbles), param_(std::move(param)) {}
    const nlohmann::json& param() const { return param_; }

  private:
    nlohmann::json param_;
};

}  // namespace tadpole
