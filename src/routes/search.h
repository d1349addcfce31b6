// Searching by keyword, by region and by radius.
#pragma once

#include "api/course.h"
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

// The older area chooser, over the flat region list. It answers with the codes chosen, at least one.
struct FilterArea {
  static constexpr std::string_view path = "scenes.sc_filter_area";
  static constexpr Transition tran = Transition::downOveray;
  static FilterArea read(const Json& params);

  Callback<const std::vector<Id>&> callBack;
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

// Lists of records handed over whole: courses, contents and guest-house listings.
struct SearchCourse {
  static constexpr std::string_view path = "scenes.sc_search_course";
  static SearchCourse read(const Json& params);

  FirstThousand<CourseInfo> course_info;
};

struct SearchTravel {
  static constexpr std::string_view path = "scenes.sc_search_travel";
  static SearchTravel read(const Json& params);

  FirstThousand<ContentInfo> travel_info;
};

struct SearchEtc {
  static constexpr std::string_view path = "scenes.sc_search_etc";
  static SearchEtc read(const Json& params);

  FirstThousand<TravelEtcInfo> etc_info;
};

}  // namespace rovido::routes
