// Reviews.
#pragma once

#include "api/content.h"
#include "api/user.h"

namespace rovido {

struct ReviewInfo {
  static ReviewInfo read(const Json& json);

  Id id;
  Id user_id;  // the writer
  UserProfileInfo user_info;
  ContentInfo content_info;
  Id activate_id;  // the check-in that the review is tied to, if any
  FirstThousand<std::string> image_review;
  int rating_score = 0;
  int count_interest = 0;
  int count_comment = 0;
};

// A photo of a review that is being written or edited.
struct ReviewPhoto {
  std::string fileName;    // in the documents folder; of a kept photo, its address
  bool is_origin = false;  // kept from before the edit
};

}  // namespace rovido
