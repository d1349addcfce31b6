#include "api/review.h"

namespace rovido {

ReviewInfo ReviewInfo::read(const Json& json) {
  return {.id = json["id"].id(),
          .user_id = json["user_id"].id(),
          .user_info = UserProfileInfo::read(json["user_info"]),
          .content_info = ContentInfo::read(json["content_info"]),
          .activate_id = json["activate_id"].id(),
          .image_review = json["image_review"].texts(),
          .rating_score = json["rating_score"].integer(),
          .count_interest = json["count_interest"].integer(),
          .count_comment = json["count_comment"].integer()};
}

}  // namespace rovido
