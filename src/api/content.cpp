/*
 * Builds content records from the server's JSON, field by field. ContentInfo::read leaves its
 * coded, nested and optional parts to the small readers, and its option tree to SaleOption::read,
 * which is applied again to each deeper level. Parts that are of no use when incomplete, such as
 * the link and the colour, are dropped whole, while the rest of the record stays.
 */
#include "api/content.h"

#include <algorithm>

#include "api/reading.h"

namespace rovido {
namespace {

// A missing or unknown category counts as a place.
ContentInfo::Category readCategory(const Json& json) {
  using enum ContentInfo::Category;
  return readCode(json, {{"experience", experience}, {"accommodation", accommodation}}, place);
}

// Only a text names a way to buy: the number 3 offers none.
ContentInfo::SaleType readSaleType(const Json& json) {
  using enum ContentInfo::SaleType;
  if (!json.isText()) return none;
  return readCode(json, {{"1", preBuy}, {"2", afterBuy}, {"3", both}}, none);
}

// Needs both avail_date and a nested d_day record. With either one missing the content has no date
// range at all, which differs from a range that has ended.
std::optional<DDay> readDateRange(const Json& content) {
  if (!content["avail_date"].isSet() || !content["d_day"].isObject()) return std::nullopt;
  return DDay::read(content["d_day"]);
}

std::string readThumbnail(const Json& photo) { return readUrl(photo["thumbnail"]); }

UseStep readUseStep(const Json& json) { return {json["title"].text(), json["detail"].text()}; }

std::optional<MoreInfoUrl> readMoreInfoUrl(const Json& json) {
  MoreInfoUrl link{json["label"].text(), readUrl(json["url"])};
  // The address is tested after readUrl, so one that comes out empty drops the link too, even if
  // it has a label.
  if (link.label.empty() || link.url.empty()) return std::nullopt;
  return link;
}

std::optional<FirstThousand<RoomInfo>> readRooms(const Json& rooms) {
  // Keeps a content without a room record apart from one whose record yields no rooms.
  if (!rooms.isObject()) return std::nullopt;
  return RoomInfo::readAll(rooms);
}

std::optional<Color> readColor(const Json& json) {
  // A colour that lacks a channel is dropped, not filled up with a made-up value.
  if (!json["R"].number() || !json["G"].number() || !json["B"].number()) return std::nullopt;
  // Out-of-range values move to the nearest end: 300 becomes 255 and -5 becomes 0.
  const auto channel = [&](std::string_view key) { return std::clamp(json[key].integer(), 0, 255); };
  return rgb(channel("R"), channel("G"), channel("B"));
}

}  // namespace

// Expects the record that holds `progress` and `d_day` directly: a content passes its nested d_day
// object, a course passes itself.
DDay DDay::read(const Json& json) {
  using enum Progress;
  return {readCode(json["progress"], {{"before", before}, {"ing", ing}, {"end", ended}}, other),
          json["d_day"].integer()};
}

// Both flags come from the one `state` value by different tests, so neither can stand in for the
// other. Passing `read` to the list of sub-options builds the whole tree below this option.
SaleOption SaleOption::read(const Json& json) {
  return {.name = json["name"].text(),
          .name_sub = json["name_sub"].text(),
          .price = json["price"].number().value_or(0),
          .state = json["state"].isTrue(),
          .state_set = json["state"].isSet(),
          .image_option = json["image_option"].texts(),
          .sub_option = json["sub_option"].list(read)};
}

// C++ wants designated initialisers in the order of declaration, so a new field must take the same
// place here as in ContentInfo. The position is read from the content record itself, but the rooms
// from inside `sub_info`.
ContentInfo ContentInfo::read(const Json& json) {
  return {.id = json["id"].id(),
          .title = json["title"].text(),
          .title_sub = json["title_sub"].text(),
          .keyword = json["keyword"].texts(),
          .category_main = readCategory(json["category_main"]),
          .type = json["type"].text(),
          .isInStamp = json["isInStamp"].isTrue(),
          .d_day = readDateRange(json),
          .position = readPosition(json),
          .distance = json["distance"].number(),

          .image_main_thumbnail = readUrl(json["image_main_thumbnail"]),
          .image_thumbnail = readUrl(json["image_thumbnail"]),
          .image_circle_thumbnail = readUrl(json["image_circle_thumbnail"]),
          .image_general = json["image_general"].texts(),
          .image_360 = json["image_360"].list(readThumbnail),
          .image_toon = json["image_toon"].texts(),

          .addr = json["addr"].text(),
          .tel = json["tel"].text(),
          .operation_time = json["operation_time"].text(),
          .price = json["price"].text(),
          .overview = json["overview"].text(),
          .origin = json["origin"].text(),
          .pimlo_comment = json["pimlo_comment"].text(),
          .use_step = json["use_step"].list(readUseStep),
          .use_info = json["use_info"].text(),
          .warning_info = json["warning_info"].text(),
          .refund_info = json["refund_info"].text(),
          .more_info_url = readMoreInfoUrl(json["more_info_url"]),
          .is_guide_image = json["is_guide_image"].isTrue(),

          .is_sale = json["is_sale"].isTrue(),
          .origin_price = json["origin_price"].number().value_or(0),
          .sale_type = readSaleType(json["sale_type"]),
          .sale_option = json["sale_option"].list(SaleOption::read),
          .is_needs = json["is_needs"].isTrue(),
          .needs_format = json["needs_format"].optionalText(),
          .check_list = json["check_list"].texts(),
          .room_info = readRooms(json["sub_info"]["room_info"]),
          .option = json["option"].texts(),

          .count_interest = json["count_interest"].integer(),
          .count_review = json["count_review"].integer(),
          .reviews = json["reviews"].ids(),
          .count_relation_course = json["count_relation_course"].integer(),
          .relation_course_ids = json["relation_course_ids"].ids(),
          .count_stamp = json["count_stamp"].integer(),
          .relation_stamp_ids = json["relation_stamp_ids"].ids()};
}

// A code without a full colour keeps its name and icon; only symbol_color stays unset.
CodeInfo CodeInfo::read(const Json& json) {
  return {json["name"].text(), readUrl(json["image_icon"]), readColor(json["symbol_color"])};
}

}  // namespace rovido
