// The regions that the user can search and filter by.
#pragma once

#include "base/json.h"

namespace rovido {

using CityCodes = std::vector<Id>;

struct RegionBundle {
  Id id;
  std::string name;
  CityCodes city_codes;
};

struct RegionState {
  std::string name;
  std::vector<RegionBundle> bundle;
};

struct RegionCountry {
  std::string name;
  std::vector<RegionState> child;
};

// An entry of the older, flat list.
struct RegionEntry {
  struct Area {
    std::string name;
    Id code;
  };

  std::string title;
  std::vector<Area> area;
};

struct Regions {
  static Regions read(const Json& json);

  std::vector<RegionEntry> region_info;
  std::vector<RegionCountry> new_region_info;
};

}  // namespace rovido
