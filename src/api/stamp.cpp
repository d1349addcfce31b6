#include "api/stamp.h"

#include "api/reading.h"

namespace rovido {

StampChildInfo StampChildInfo::read(const Json& json) {
  return {.id = json["id"].id(),
          .title = json["title"].text(),
          .image_thumbnail = readUrl(json["image_thumbnail"]),
          .position = readPosition(json["lat"], json["lon"]),
          .is_checkin = json["is_checkin"].isTrue(),
          .image_stamp = json["image_stamp"].isText() ? readUrl(json["image_stamp"]) : ""};
}

GiftTier GiftTier::read(const Json& json) {
  return {json["gift_id"].id(), json["check_in_count"].number().value_or(0)};
}

StampInfo StampInfo::read(const Json& json) {
  using enum Progress;
  return {.id = json["id"].id(),
          .title = json["title"].text(),
          .title_sub = json["title_sub"].text(),
          .image_thumbnail = readUrl(json["image_thumbnail"]),
          .end_date = json["end_date"].text(),
          .position = readPosition(json),
          .child_travels = json["child_travels"].list(StampChildInfo::read),
          .gift_info = json["gift_info"].list(GiftTier::read),

          .target_stamp_history_id = json["target_stamp_history_id"].id(),
          .user_progress = readCode(json["user_progress"], {{"in_progress", in_progress}}, none),
          .count_checkin = json["count_checkin"].integer(),
          .is_complete = json["is_complete"].isTrue()    ? std::optional(true)
                         : json["is_complete"].isFalse() ? std::optional(false)
                                                         : std::nullopt,
          .is_can_start = json["is_can_start"].isTrue(),
          .is_receive_gift = !json["is_receive_gift"].isFalse(),

          .info_overview = json["info_overview"].text(),
          .is_infoWebview = json["is_infoWebview"].isTrue(),
          .info_web_url = readUrl(json["info_web_url"]),
          .info_video_thumbnail = readUrl(json["info_video_thumbnail"]),
          .info_video_url = readUrl(json["info_video_url"]),
          .info_image = json["info_image"].texts()};
}

StampHistoryInfo StampHistoryInfo::read(const Json& json) {
  return {StampInfo::read(json), json["stamp_id"].id()};
}

StampHistoryCounts StampHistoryCounts::read(const Json& json) {
  return {json["ing"].integer(), json["end"].integer()};
}

GiftInfo GiftInfo::read(const Json& json) {
  const Json onSite = json["is_field_receive"];
  return {json["wariness_notice"].optionalText(), onSite.isTrue()    ? std::optional(true)
                                                  : onSite.isFalse() ? std::optional(false)
                                                                     : std::nullopt};
}

CheckinInfo CheckinInfo::read(const Json& json) {
  return {.id = json["id"].id(),
          .content_info = ContentInfo::read(json["content_info"]),
          .reg_date = json["reg_date"].text(),
          .is_review_write = !json["is_review_write"].isFalse(),
          .tour_id = json["tour_id"].id()};
}

}  // namespace rovido
