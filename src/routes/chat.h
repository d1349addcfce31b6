// The live-chat rooms.
#pragma once

#include <string_view>

namespace rovido::routes {

struct Livechat {
  static constexpr std::string_view path = "scenes.sc_livechat";
};

}  // namespace rovido::routes
