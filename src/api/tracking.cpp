#include "api/tracking.h"

#include "api/reading.h"

namespace rovido {

NearContent NearContent::read(const Json& json) {
  return {.id = json["id"].id(),
          .title = json["title"].text(),
          .image_circle_thumbnail = readUrl(json["image_circle_thumbnail"]),
          .position = readPosition(json),
          .distance = json["distance"].number().value_or(0),
          .is_pre_active = json["is_pre_active"].isTrue()};
}

TrackingAnswer TrackingAnswer::read(const Json& json) {
  return {.near_content = json["near_content"].list(NearContent::read),
          .new_general_activate = json["new_general_activate"].id(),
          .new_stamp_activate = json["new_stamp_activate"].isSet(),
          .possibility_content = ContentInfo::read(json["possibility_content"]),
          .can_start_stamp = json["can_start_stamp"].list([](const Json& tour) { return tour["id"].id(); })};
}

}  // namespace rovido
