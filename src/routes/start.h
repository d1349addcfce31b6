// The start-up screen.
#pragma once

#include <string_view>

namespace rovido::routes {

struct Intro {
  static constexpr std::string_view path = "scenes.sc_intro";
};

}  // namespace rovido::routes
