// The map pages.
#pragma once

#include "base/id.h"
#include "base/json.h"
#include "base/numbers.h"
#include "ui/transition.h"

namespace rovido::routes {

// These four show a page of the map host, which finds the item's places by its id.
struct MapCourse {
  static constexpr std::string_view path = "scenes.sc_map_course";
  static constexpr Transition tran = Transition::upOveray;
  static MapCourse read(const Json& params);

  Id id;
  std::string title;
};

struct MapStamp {
  static constexpr std::string_view path = "scenes.sc_map_stamp";
  static constexpr Transition tran = Transition::upOveray;
  static MapStamp read(const Json& params);

  Id id;
  std::string title;
};

struct MapTravel {
  static constexpr std::string_view path = "scenes.sc_map_travel";
  static constexpr Transition tran = Transition::upOveray;
  static MapTravel read(const Json& params);

  Id id;
  std::string title;
};

struct MapFeatured {
  static constexpr std::string_view path = "scenes.sc_map_featured";
  static constexpr Transition tran = Transition::upOveray;
  static MapFeatured read(const Json& params);

  Id id;
  std::string title;
};

// The way from the user to a target.
struct MapNavi {
  static constexpr std::string_view path = "scenes.sc_map_navi";
  static constexpr Transition tran = Transition::upOveray;
  static MapNavi read(const Json& params);

  std::string title;
  Position target;
};

// One place at its own position.
struct MapTravelEtc {
  static constexpr std::string_view path = "scenes.sc_map_travel_etc";
  static constexpr Transition tran = Transition::upOveray;
  static MapTravelEtc read(const Json& params);

  Id id;
  std::string title;
  Position position;
};

// The places nearest to the user.
struct MapLocation {
  static constexpr std::string_view path = "scenes.sc_map_location";
  static constexpr Transition tran = Transition::upOveray;
};

}  // namespace rovido::routes
