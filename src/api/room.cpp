/*
 * Reads the two forms in which rooms arrive and brings both to the fields of `RoomInfo`.
 * `RoomInfo::readAll` takes a map whose rooms hold their own photos; `TravelEtcInfo::read` joins
 * each room to photos kept elsewhere in the listing. Both go through `inRoomOrder`, so rooms come
 * out in the same order. Options are ordered in a like way by `ETC_OPTION_CODES`, which also
 * decides which of them have a name and an icon.
 */
#include "api/room.h"

#include <algorithm>

#include "api/reading.h"

namespace rovido {
namespace {

Json::Members inRoomOrder(const Json& rooms) {
  // Static, so that the lambda below can use it without a capture.
  static constexpr std::array codes{"single", "dormitory", "triple", "twin", "family", "floor", "double"};
  Json::Members members = rooms.members();
  // The sort key is the code's place in the table. An unknown code gets the table's end and so
  // goes last, and the stable sort keeps such rooms as they came: suite, double, single becomes
  // single, double, suite.
  std::ranges::stable_sort(members, {},
                           [](const auto& room) { return std::ranges::find(codes, room.first); });
  return members;
}

// A range with one end is dropped whole: "2" and "" give nullopt.
std::optional<NumOfPeople> readPeople(const Json& min, const Json& max) {
  if (min.text().empty() || max.text().empty()) return std::nullopt;
  return NumOfPeople{min.text(), max.text()};
}

std::string firstPrice(const Json& room) {
  const std::vector<Json> prices = room["price"].items();
  return prices.empty() ? std::string() : prices.front().text();
}

// The codes come out in this list's order, whatever the order of the room's keys.
std::vector<std::string> facilityFlags(const Json& room) {
  std::vector<std::string> codes;
  for (const char* code : {"solo_wash", "solo_toilet", "solo_consent", "locker", "bed", "air_condi"}) {
    if (room[code].isTrue()) codes.emplace_back(code);
  }
  return codes;
}

FirstThousand<TravelEtcOption> readOptions(const Json& options) {
  // Sorted by place in the table as the rooms are: tour, x, wifi becomes wifi, tour, x. Unknown
  // codes are kept here; `etcOptionKey` is what tells them apart.
  Json::Members members = options.members();
  std::ranges::stable_sort(members, {}, [](const auto& option) {
    return std::ranges::find(ETC_OPTION_CODES, option.first, &EtcOptionCode::code);
  });
  FirstThousand<TravelEtcOption> all;
  for (const auto& [code, option] : members) {
    all.push_back({.code = code, .state = option["state"].isTrue(), .notes = option["notes"].text()});
  }
  return all;
}

}  // namespace

FirstThousand<RoomInfo> RoomInfo::readAll(const Json& rooms) {
  FirstThousand<RoomInfo> all;
  for (const auto& [code, room] : inRoomOrder(rooms)) {
    all.push_back({.code = code,
                   .state = room["state"].isTrue(),
                   .image_room = room["image_room"].texts(),
                   .num_of_people = readPeople(room["num_of_people"]["min"], room["num_of_people"]["max"]),
                   .price = firstPrice(room),
                   .option = room["option"].texts()});
  }
  return all;
}

std::optional<std::string_view> etcOptionKey(std::string_view code) {
  const auto* known = std::ranges::find(ETC_OPTION_CODES, code, &EtcOptionCode::code);
  if (known == ETC_OPTION_CODES.end()) return std::nullopt;
  return known->messageKey;
}

std::optional<std::string> etcOptionIcon(std::string_view code) {
  // The key lookup serves only as a test that the code is in the table: "wifi" gives
  // "etc_detail/btn_wifi_a.png".
  if (!etcOptionKey(code)) return std::nullopt;
  return "etc_detail/btn_" + std::string(code) + "_a.png";
}

TravelEtcInfo TravelEtcInfo::read(const Json& json) {
  TravelEtcInfo listing{.id = json["id"].id(),
                        .title = json["title"].text(),
                        .addr = json["addr"].text(),
                        .keyword = json["keyword"].texts(),
                        .booking_tel = json["booking_tel"].text(),
                        .position = readPosition(json),
                        .time_checkin = json["time_checkin"].optionalText(),
                        .time_checkout = json["time_checkout"].optionalText(),
                        .word_welcome = json["word_welcome"].text(),
                        .price_url = readUrl(json["price_url"]),
                        .options = readOptions(json["options"]),
                        .distance = json["distance"].number()};
  for (const auto& [code, photos] : json["image"].members()) listing.image[code] = photos.texts();
  // The room's code is also the key of its photos: the room `twin` takes those under `twin` in
  // `image`.
  for (const auto& [code, room] : inRoomOrder(json["room"])) {
    listing.room.push_back({{.code = code,
                             .state = room["state"].isTrue(),
                             .image_room = json["image"][code].texts(),
                             .num_of_people = readPeople(room["min_people"], room["max_people"]),
                             .price = firstPrice(room),
                             .option = facilityFlags(room)},
                            room["etc"].text()});
  }
  return listing;
}

// An empty list is passed over like a missing one: with `etc` empty and one photo under `twin`,
// that photo is the result. Photos under a code outside this list are not considered.
std::string TravelEtcInfo::thumbnail() const {
  for (const char* code : {"etc", "single", "dormitory", "triple", "twin", "family", "floor", "double"}) {
    const auto photos = image.find(code);
    if (photos != image.end() && !photos->second.empty()) return photos->second.front();
  }
  return {};
}

const FirstThousand<std::string>& TravelEtcInfo::photos() const {
  // Static, because the method returns a reference, which must outlive the call. The other
  // reference returned lives only as long as the listing's `image` entry.
  static const FirstThousand<std::string> none;
  const auto photos = image.find("etc");
  return photos == image.end() ? none : photos->second;
}

}  // namespace rovido
