// The home tab and its review feed.
#pragma once

#include "api/review.h"

namespace rovido::routes {

struct Home {
  static constexpr std::string_view path = "scenes.sc_home";
};

struct Feed {
  static constexpr std::string_view path = "scenes.sc_feed";
  static Feed read(const Json& params);

  std::vector<ReviewInfo> feed_info;  // the first page
};

}  // namespace rovido::routes
