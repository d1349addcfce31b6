// A content's detail and the pages behind it.
#pragma once

#include "api/course.h"

namespace rovido::routes {

struct ContentDetail {
  static constexpr std::string_view path = "scenes.sc_content_detail";
  static ContentDetail read(const Json& params);

  ContentInfo info;
  // Empty only if the param is absent. One that is present fills it before its JSON is parsed,
  // whatever that JSON holds.
  std::optional<CourseInfo> course_info;  // the course whose card opened it
};

struct ContentNearby {
  static constexpr std::string_view path = "scenes.sc_content_nearby";
  static ContentNearby read(const Json& params);

  ContentInfo info;
};

struct ContentReview {
  static constexpr std::string_view path = "scenes.sc_content_review";
  static ContentReview read(const Json& params);

  ContentInfo info;
};

// The overview page.
struct TravelGeneralDetail {
  static constexpr std::string_view path = "scenes.sc_travel_general_detail";
  static TravelGeneralDetail read(const Json& params);

  // Comes under the param name `data`, not `info` as for the three routes above.
  ContentInfo data;
};

struct GuesthouseRoomDetail {
  static constexpr std::string_view path = "scenes.sc_guesthouse_room_detail";
  static GuesthouseRoomDetail read(const Json& params);

  ContentInfo data;
};

struct EtcRoomDetail {
  static constexpr std::string_view path = "scenes.sc_etc_room_detail";
  static EtcRoomDetail read(const Json& params);

  // Another record type than the guest-house room's, though both use the name `data`: the member's
  // type decides how the JSON is parsed.
  TravelEtcInfo data;
};

}  // namespace rovido::routes
