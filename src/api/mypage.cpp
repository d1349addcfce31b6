/*
 * Turns the server's JSON for a user's page, the saved items and the unread counters into plain
 * structs. Each `read` builds its struct in one pass and keeps no link to the answer. `total()`
 * adds up the saved items later, looking up kinds of content by the server's key through
 * `content()`.
 */
#include "api/mypage.h"

#include <algorithm>

namespace rovido {
namespace {

// Tests for a number first, so that a counter that was not sent stays apart from a real 0.
std::optional<int> readCounter(const Json& json) {
  return json.number() ? std::optional(json.integer()) : std::nullopt;
}

}  // namespace

MypageInfo MypageInfo::read(const Json& json) {
  return {.count_activate = readCounter(json["count_activate"]),
          .count_follower = readCounter(json["count_follower"]),
          .count_following = readCounter(json["count_following"]),
          .count_review = json["count_review"].integer(),
          .review_info = json["review_info"].list(ReviewInfo::read)};
}

ArchiveSummary::Box ArchiveSummary::Box::read(const Json& json) {
  constexpr int most = 1'000'000;  // so that the total of four is an int
  std::optional<std::string> thumbnail = json["thumbnail"].optionalText();
  if (thumbnail && thumbnail->empty()) thumbnail.reset();
  // A count of -3 becomes 0 and one of 5,000,000 becomes 1,000,000, so `total()` is at most
  // 4,000,000.
  return {.count = std::clamp(json["count"].integer(), 0, most),
          .thumbnail = std::move(thumbnail),
          .title = json["title"].text()};
}

ArchiveSummary ArchiveSummary::read(const Json& json) {
  ArchiveSummary summary{.archive_stamp = Box::read(json["archive_stamp"]),
                         .archive_course = Box::read(json["archive_course"])};
  for (const auto& [type, kind] : json["archive_content"].members()) {
    summary.archive_content.push_back({type, Box::read(kind)});
  }
  return summary;
}

// The pointer leads into `archive_content`, so it is good only until that vector changes or goes.
const ArchiveSummary::Box* ArchiveSummary::content(std::string_view type) const {
  const auto kind = std::ranges::find(archive_content, type, &ContentKind::type);
  return kind == archive_content.end() ? nullptr : &kind->box;
}

// A missing kind adds 0, and kinds other than these two are held but not counted: 2 stamps, 1
// course and 3 `travel` give 6.
int ArchiveSummary::total() const {
  const auto countOf = [this](std::string_view type) {
    const Box* box = content(type);
    return box ? box->count : 0;
  };
  return archive_stamp.count + archive_course.count + countOf("travel") + countOf("experience");
}

Unconfirmed Unconfirmed::read(const Json& json) {
  return {json["alram"].integer(), json["notice"].integer(), json["checkin"].integer()};
}

}  // namespace rovido
