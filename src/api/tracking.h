// What the server makes of a position report.
#pragma once

#include "api/content.h"

namespace rovido {

struct NearContent {
  static NearContent read(const Json& json);

  Id id;
  std::string title;
  std::string image_circle_thumbnail;
  std::optional<Position> position;
  double distance = 0;         // metres, as the server measured it
  bool is_pre_active = false;  // its row shows a check
};

struct TrackingAnswer {
  static TrackingAnswer read(const Json& json);

  FirstThousand<NearContent> near_content;
  Id new_general_activate;            // the check-in that this report completed, if any
  bool new_stamp_activate = false;    // it earned a stamp of a running tour
  ContentInfo possibility_content;    // where the user has just checked in
  FirstThousand<Id> can_start_stamp;  // the tours that the user may now start
};

}  // namespace rovido
