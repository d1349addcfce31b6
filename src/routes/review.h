// Reading and writing reviews.
#pragma once

#include "api/review.h"
#include "ui/transition.h"

namespace rovido::routes {

// All reviews of one user.
struct Review {
  static constexpr std::string_view path = "scenes.sc_review";
  static Review read(const Json& params);

  Id user_id;
};

struct ReviewDetail {
  static constexpr std::string_view path = "scenes.sc_review_detail";
  static ReviewDetail read(const Json& params);

  ReviewInfo info;
};

struct WriteReview {
  static constexpr std::string_view path = "scenes.sc_write_review";
  static constexpr Transition tran = Transition::upOveray;
  static WriteReview read(const Json& params);

  ContentInfo travel_info;
  Id activate_id;  // the check-in that the review is tied to, if any
};

}  // namespace rovido::routes
