/*
 * Turns the server's JSON for a sale into records, and order rows, the booking record and the
 * payment request back into JSON. SaleInfo::read is the top of the reading side and hands its
 * nested parts to the smaller readers. Where absence matters a record holds an optional, elsewhere
 * a plain value. SaleItem and NecessaryInfo go both ways, so the keys in their read and toJson
 * must stay the same.
 */
#include "api/sale.h"

#include "api/reading.h"

namespace rovido {
namespace {

// All three parts must be numbers, or there is no date at all: a year and a month without a day
// give nothing. integer() yields a plain int, so number() has to do the checking first.
std::optional<Date> readDate(const Json& json) {
  const std::optional<double> year = json["year"].number(), month = json["month"].number(),
                              day = json["day"].number();
  if (!year || !month || !day) return std::nullopt;
  return Date{json["year"].integer(), json["month"].integer(), json["day"].integer()};
}

Json dateJson(const Date& date) {
  return Json::object({{"year", date.year}, {"month", date.month}, {"day", date.day}});
}

// A code outside the three falls back to none, so a sale with an unfamiliar payment method still
// reads.
PayType readPayType(const Json& json) {
  using enum PayType;
  return readCode(json, {{"card", card}, {"trans", trans}, {"vbank", vbank}}, none);
}

SaleInfo::PgInfo readPgInfo(const Json& json) {
  return {json["vbank_name"].optionalText(), json["vbank_num"].optionalText()};
}

SaleInfo::Content readContent(const Json& json) {
  return {.id = json["id"].id(),
          .title = json["title"].text(),
          .image_thumbnail = readUrl(json["image_thumbnail"]),
          .image_circle_thumbnail = readUrl(json["image_circle_thumbnail"])};
}

}  // namespace

// The positions keep the order of the array, since each one's place is its level: [2, 1] is the
// second main option and the first one below it.
SaleItem SaleItem::read(const Json& json) {
  std::vector<int> positions;
  for (const Json& position : json["selected_index"].items()) positions.push_back(position.integer());
  return {.selected_index = std::move(positions),
          .str_main_option = json["str_main_option"].text(),
          .str_sub_option = json["str_sub_option"].text(),
          .count = json["count"].integer(),
          .price = json["price"].number().value_or(0)};
}

Json SaleItem::toJson() const {
  std::vector<Json> positions(selected_index.begin(), selected_index.end());
  return Json::object({{"selected_index", Json::array(positions)},
                       {"str_main_option", str_main_option},
                       {"str_sub_option", str_sub_option},
                       {"count", count},
                       {"price", price}});
}

Json NamedSaleItem::toJson() const {
  return Json::object({{"main", main}, {"sub", sub}, {"price", price}, {"count", count}});
}

NecessaryInfo NecessaryInfo::read(const Json& json) {
  return {.check_in_date = readDate(json["check_in_date"]),
          .check_out_date = readDate(json["check_out_date"]),
          .leader_name = json["leader_name"].optionalText(),
          .leader_date_of_birth = json["leader_date_of_birth"].optionalText(),
          .leader_tel = json["leader_tel"].optionalText(),
          .num_of_people = json["num_of_people"].optionalText(),
          .other_request = json["other_request"].text()};
}

// An absent optional leaves its key out, while a text that is present but empty is still written.
// other_request goes in every time, so a default record becomes an object with that one key.
Json NecessaryInfo::toJson() const {
  Json::Members members;
  if (check_in_date) members.emplace_back("check_in_date", dateJson(*check_in_date));
  if (check_out_date) members.emplace_back("check_out_date", dateJson(*check_out_date));
  const auto addText = [&members](std::string_view name, const std::optional<std::string>& text) {
    if (text) members.emplace_back(std::string(name), *text);
  };
  addText("leader_name", leader_name);
  addText("leader_date_of_birth", leader_date_of_birth);
  addText("leader_tel", leader_tel);
  addText("num_of_people", num_of_people);
  members.emplace_back("other_request", other_request);
  return Json::object(members);
}

// The inverse of readPayType: a new kind needs an entry in both. With no default label here,
// compilers can warn of an enumerator left out.
std::string_view payTypeCode(PayType type) {
  switch (type) {
    case PayType::card: return "card";
    case PayType::trans: return "trans";
    case PayType::vbank: return "vbank";
    case PayType::none: break;
  }
  return "";
}

Json BillInfo::toJson() const {
  return Json::object({{"question", question},
                       {"custom_name", custom_name},
                       {"custom_tel", custom_tel},
                       {"pay_type", std::string(payTypeCode(pay_type))}});
}

SaleInfo SaleInfo::read(const Json& json) {
  // Both nested records are tested with isObject below, so null or a bare text gives an empty
  // optional instead of a record full of blanks.
  const Json necessary = json["necessary_info"];
  const Json pg = json["pg_info"];
  // Only the exact text "Y" makes a direct purchase; anything else reads as a booking, which
  // selects the other half of the state table.
  return {
      .id = json["id"].id(),
      .content_id = json["content_id"].id(),
      .is_pre = json["is_pre"].text() == "Y",
      .sale_state = json["sale_state"].text(),
      .state_name = json["state_name"].text(),
      .pay_remain_string = json["pay_remain_string"].text(),
      .pay_type = readPayType(json["pay_type"]),
      .pay_type_name = json["pay_type_name"].text(),
      .pg_info = pg.isObject() ? std::optional(readPgInfo(pg)) : std::nullopt,
      .sale_info = json["sale_info"].list(SaleItem::read),
      .total_price = json["total_price"].number().value_or(0),
      .necessary_info = necessary.isObject() ? std::optional(NecessaryInfo::read(necessary)) : std::nullopt,
      .custom_name = json["custom_name"].optionalText(),
      .custom_tel = json["custom_tel"].optionalText(),
      .questions = json["questions"].text(),
      .comment_manager = json["comment_manager"].text(),
      .attached_image = json["attached_image"].texts(),
      .content_info = readContent(json["content_info"]),
      .update_date = json["update_date"].text()};
}

}  // namespace rovido
