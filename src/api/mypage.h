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
  // One kind of saved item: how many, and a picture of one of them.
  struct Box {
    static Box read(const Json& json);

    int count = 0;
    std::optional<std::string> thumbnail;  // absent where the server sent none, or ""
    std::string title;                     // the kind's display name; only contents have one
  };
  // A kind of content, under the server's key for it.
  struct ContentKind {
    std::string type;
    Box box;
  };

  static ArchiveSummary read(const Json& json);

  // What the my page counts: tours, courses, and places and experiences.
  int total() const;
  const Box* content(std::string_view type) const;

  Box archive_stamp;
  Box archive_course;
  std::vector<ContentKind> archive_content;  // in the order in which the answer holds them
};

struct Unconfirmed {
  static Unconfirmed read(const Json& json);

  int alram = 0;
  int notice = 0;
  int checkin = 0;
};

}  // namespace rovido
