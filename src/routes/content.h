// A content's detail and the pages behind it.
#pragma once

#include "api/course.h"

namespace rovido::routes {

struct ContentDetail {
  static constexpr std::string_view path = "scenes.sc_content_detail";

  ContentInfo info;
  std::optional<CourseInfo> course_info;  // the course whose card opened it
};

struct ContentNearby {
  static constexpr std::string_view path = "scenes.sc_content_nearby";

  ContentInfo info;
};

struct ContentReview {
  static constexpr std::string_view path = "scenes.sc_content_review";

  ContentInfo info;
};

// The overview page.
struct TravelGeneralDetail {
  static constexpr std::string_view path = "scenes.sc_travel_general_detail";

  ContentInfo data;
};

struct GuesthouseRoomDetail {
  static constexpr std::string_view path = "scenes.sc_guesthouse_room_detail";

  ContentInfo data;
};

struct EtcRoomDetail {
  static constexpr std::string_view path = "scenes.sc_etc_room_detail";

  TravelEtcInfo data;
};

}  // namespace rovido::routes
