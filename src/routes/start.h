// The start-up screen.
#pragma once

#include <string_view>

namespace rovido::routes {

struct Intro {
  static constexpr std::string_view path = "scenes.sc_intro";

  bool reboot = false;  // opened again by the soft restart; the start-up runs the same way
};

}  // namespace rovido::routes
