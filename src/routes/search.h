// Searching by keyword, by region and by radius.
#pragma once

#include "api/region.h"
#include "base/lifetime.h"
#include "ui/transition.h"

namespace rovido::routes {

struct SearchEngine {
  static constexpr std::string_view path = "scenes.sc_search_engine";
};

// One group of a keyword search, in full.
struct SearchMore {
  static constexpr std::string_view path = "scenes.sc_search_more";
  static SearchMore read(const Json& params);

  std::string title;
  std::string searchType;  // the group's kind code
  std::string searchString;
};

struct ChooseRegion {
  static constexpr std::string_view path = "scenes.sc_choose_region";
  static constexpr Transition tran = Transition::upOveray;
  static ChooseRegion read(const Json& params);

  Callback<const CityCodes&> callBack;  // the picker stays open; closing it is up to this
};

struct SearchRegion {
  static constexpr std::string_view path = "scenes.sc_search_region";
  static constexpr Transition tran = Transition::upOveray;
  static SearchRegion read(const Json& params);

  CityCodes code_citys;
};

struct Radar {
  static constexpr std::string_view path = "scenes.sc_radar";
};

// One group of a region or radius search, in full.
struct RadarMore {
  static constexpr std::string_view path = "scenes.sc_radar_more";
  static RadarMore read(const Json& params);

  std::string title;
  std::string searchType;
  CityCodes code_citys;
};

}  // namespace rovido::routes
