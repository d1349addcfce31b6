#include "api/mypage.h"

#include <algorithm>

namespace rovido {
namespace {

std::optional<int> readCounter(const Json& json) {
  return json.number() ? std::optional(json.integer()) : std::nullopt;
}

ArchiveSummary::Kind readKind(const Json& json) {
  constexpr int most = 1'000'000;  // so that the total of four is an int
  return {std::clamp(json["count"].integer(), 0, most)};
}

}  // namespace

MypageInfo MypageInfo::read(const Json& json) {
  return {.count_activate = readCounter(json["count_activate"]),
          .count_follower = readCounter(json["count_follower"]),
          .count_following = readCounter(json["count_following"]),
          .count_review = json["count_review"].integer(),
          .review_info = json["review_info"].list(ReviewInfo::read)};
}

ArchiveSummary ArchiveSummary::read(const Json& json) {
  return {.archive_course = readKind(json["archive_course"]),
          .archive_stamp = readKind(json["archive_stamp"]),
          .travel = readKind(json["archive_content"]["travel"]),
          .experience = readKind(json["archive_content"]["experience"])};
}

Unconfirmed Unconfirmed::read(const Json& json) {
  return {json["alram"].integer(), json["notice"].integer(), json["checkin"].integer()};
}

}  // namespace rovido
