// The regions that the user can search and filter by.
#pragma once

#include "api/answer_list.h"

namespace rovido {

using CityCodes = FirstThousand<Id>;

struct RegionBundle {
  Id id;
  std::string name;
  CityCodes city_codes;
};

struct RegionState {
  std::string name;
  FirstThousand<RegionBundle> bundle;
};

struct RegionCountry {
  std::string name;
  FirstThousand<RegionState> child;
};

// An entry of the older, flat list.
struct RegionEntry {
  struct Area {
    std::string name;
    Id code;
  };

  std::string title;
  FirstThousand<Area> area;
};

struct Regions {
  static Regions read(const Json& json);

  FirstThousand<RegionEntry> region_info;
  FirstThousand<RegionCountry> new_region_info;
};

}  // namespace rovido
