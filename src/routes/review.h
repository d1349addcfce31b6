// Reading and writing reviews.
#pragma once

#include "api/review.h"
#include "base/lifetime.h"
#include "ui/transition.h"

namespace rovido::routes {

// All reviews of one user.
struct Review {
  static constexpr std::string_view path = "scenes.sc_review";
  static Review read(const Json& params);

  Id user_id;
};

// The reviews of one content item, handed over whole.
struct TravelReview {
  static constexpr std::string_view path = "scenes.sc_travel_review";
  static TravelReview read(const Json& params);

  std::vector<ReviewInfo> review_info;
  ContentInfo travel_info;
};

struct ReviewDetail {
  static constexpr std::string_view path = "scenes.sc_review_detail";
  static ReviewDetail read(const Json& params);

  ReviewInfo info;
};

// Those who liked a review.
struct ReviewInterestList {
  static constexpr std::string_view path = "scenes.sc_review_interest_list";
  static ReviewInterestList read(const Json& params);

  std::vector<FollowUserInfo> interest_info;
};

// Writing a comment on a review: a plain one, one that tags the writer of `comment_info`, or a new text for
// the comment `comment_info`.
struct WriteComment {
  enum class Type { general, tag, modify };

  static constexpr std::string_view path = "scenes.sc_write_comment";
  static constexpr Transition tran = Transition::upOveray;
  static WriteComment read(const Json& params);

  Type type = Type::general;
  ReviewInfo review_info;
  std::optional<CommentInfo> comment_info;
  Callback<const CommentSave&> callBack;  // once the server has kept the comment
};

struct WriteReview {
  static constexpr std::string_view path = "scenes.sc_write_review";
  static constexpr Transition tran = Transition::upOveray;
  static WriteReview read(const Json& params);

  ContentInfo travel_info;
  Id activate_id;  // the check-in that the review is tied to, if any
};

struct ModifyReview {
  static constexpr std::string_view path = "scenes.sc_modify_review";
  static ModifyReview read(const Json& params);

  ReviewInfo review_info;
  ContentInfo travel_info;
  Callback<> callBack;  // just before the edited review's detail opens
};

}  // namespace rovido::routes
