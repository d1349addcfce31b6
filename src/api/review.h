// Reviews, their comments and likes, and the answers of the uploads that write them.
#pragma once

#include "api/content.h"
#include "api/user.h"

namespace rovido {

struct RequestEvent;
struct ResponseEnvelope;

// A review tied to a visit is marked "REAL". The server names the visit, or says false, "false" or "".
bool isRealVisit(const Id& activate_id);

// A review's stars, as the server may send them in a number or a text.
int readRatingScore(const Json& json);

struct CommentInfo {
  static CommentInfo read(const Json& json);

  Id id;
  Id user_id;  // the writer
  std::string nickname;
  std::string comment;  // without the tags
  std::string write_date;
  FirstThousand<std::string> tag;  // the nicknames of the users tagged, in order
};

struct ReviewInfo {
  static ReviewInfo read(const Json& json);

  bool isReal() const { return isRealVisit(activate_id); }

  Id id;
  Id user_id;  // the writer
  UserProfileInfo user_info;
  Id travel_id;  // the content reviewed
  ContentInfo content_info;
  Id activate_id;        // the check-in that the review is tied to, if any
  int rating_score = 5;  // 1 to 5
  std::string contents;
  std::string reg_date;
  FirstThousand<std::string> image_review;
  int count_interest = 0;
  int count_comment = 0;
  FirstThousand<CommentInfo> comment_info;  // a detail's first page of comments
};

// The answer of liking or unliking a review.
struct ReviewInterest {
  static ReviewInterest read(const Json& json);

  bool state = false;  // liked now
  int count = 0;       // likes now
};

// The answer of writing a comment: the server says "save_complete" when it kept it.
struct CommentSave {
  static CommentSave read(const ResponseEnvelope& envelope);

  bool saved = false;
  std::optional<CommentInfo> comment_info;  // an edit brings back the whole comment
};

// A photo of a review that is being written or edited.
struct ReviewPhoto {
  std::string fileName;    // in the documents folder; of a kept photo, its address
  bool is_origin = false;  // kept from before the edit
};

// How an upload ended. It went through only with status 200, an envelope without `error`, and for a review
// an `upload_info.id`.
struct UploadOutcome {
  static UploadOutcome readReview(const RequestEvent& ended);
  static UploadOutcome readProfile(const RequestEvent& ended);

  bool ok = false;
  Id id;                               // of the review written or edited
  std::optional<std::string> message;  // the server's words when it refused
};

}  // namespace rovido
