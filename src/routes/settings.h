// The settings and the notification list.
#pragma once

#include <string_view>

namespace rovido::routes {

struct Setting {
  static constexpr std::string_view path = "scenes.sc_setting";
};

struct Alram {
  static constexpr std::string_view path = "scenes.sc_alram";
};

}  // namespace rovido::routes
