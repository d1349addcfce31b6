// A user's page, the summary of what the user has saved, and the unread counters.
#pragma once

#include "api/review.h"

namespace rovido {

struct MypageInfo {
  static MypageInfo read(const Json& json);

  // A counter that the server left out keeps what it showed.
  std::optional<int> count_activate;
  std::optional<int> count_follower;
  std::optional<int> count_following;
  int count_review = 0;
  FirstThousand<ReviewInfo> review_info;
};

struct ArchiveSummary {
  struct Kind {
    int count = 0;
  };

  static ArchiveSummary read(const Json& json);

  int total() const { return archive_course.count + archive_stamp.count + travel.count + experience.count; }

  Kind archive_course;
  Kind archive_stamp;
  Kind travel;  // these two are of `archive_content`
  Kind experience;
};

struct Unconfirmed {
  static Unconfirmed read(const Json& json);

  int alram = 0;
  int notice = 0;
  int checkin = 0;
};

}  // namespace rovido
