#include "api/room.h"

#include <algorithm>
#include <array>

namespace rovido {
namespace {

Json::Members inRoomOrder(const Json& rooms) {
  static constexpr std::array codes{"single", "dormitory", "triple", "twin", "family", "floor", "double"};
  Json::Members members = rooms.members();
  std::ranges::stable_sort(members, {},
                           [](const auto& room) { return std::ranges::find(codes, room.first); });
  return members;
}

std::optional<NumOfPeople> readPeople(const Json& min, const Json& max) {
  if (min.text().empty() || max.text().empty()) return std::nullopt;
  return NumOfPeople{min.text(), max.text()};
}

std::string firstPrice(const Json& room) {
  const std::vector<Json> prices = room["price"].items();
  return prices.empty() ? std::string() : prices.front().text();
}

std::vector<std::string> facilityFlags(const Json& room) {
  std::vector<std::string> codes;
  for (const char* code : {"solo_wash", "solo_toilet", "solo_consent", "locker", "bed", "air_condi"}) {
    if (room[code].isTrue()) codes.emplace_back(code);
  }
  return codes;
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

TravelEtcInfo TravelEtcInfo::read(const Json& json) {
  TravelEtcInfo listing{.id = json["id"].id(), .title = json["title"].text()};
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

}  // namespace rovido
