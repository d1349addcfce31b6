// The start-up screen.
#pragma once

#include <string_view>

#include "base/json.h"

namespace rovido::routes {

struct Intro {
  static constexpr std::string_view path = "scenes.sc_intro";
  static Intro read(const Json& params);

  bool reboot = false;  // opened again by the soft restart; the start-up runs the same way
};

}  // namespace rovido::routes
