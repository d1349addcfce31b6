/*
 * Reads reviews, comments and likes into structs, and judges how an upload ended. A review's
 * reader hands its nested records to the readers of users, contents and comments. The two public
 * upload readers share `readUpload` and differ only in whether an id is required.
 */
#include "api/review.h"

#include "api/api_client.h"
#include "platform/http.h"

namespace rovido {
namespace {

// The content's own list names the two counters differently.
int counter(const Json& json, std::string_view key, std::string_view otherKey) {
  // The second key counts only when the first is not set, so `key` wins when both are there.
  return json[key].isSet() ? json[key].integer() : json[otherKey].integer();
}

}  // namespace

// "false" is a text like any other id, so it needs its own test. `addNewReview` writes that same
// word for a review without a visit.
bool isRealVisit(const Id& activate_id) { return activate_id && activate_id.text != "false"; }

// 5 stands in where no number can be read; then 0 is raised to 1 and 9 lowered to 5.
int readRatingScore(const Json& json) { return std::clamp(json.integer(5), 1, 5); }

CommentInfo CommentInfo::read(const Json& json) {
  return {.id = json["id"].id(),
          .user_id = json["user_id"].id(),
          .nickname = json["nickname"].text(),
          .comment = json["comment"].text(),
          .write_date = json["write_date"].text(),
          .tag = json["tag"].list([](const Json& user) { return user["nickname"].text(); })};
}

ReviewInfo ReviewInfo::read(const Json& json) {
  return {.id = json["id"].id(),
          .user_id = json["user_id"].id(),
          .user_info = UserProfileInfo::read(json["user_info"]),
          .travel_id = json["travel_id"].id(),
          .content_info = ContentInfo::read(json["content_info"]),
          .activate_id = json["activate_id"].id(),
          .rating_score = readRatingScore(json["rating_score"]),
          .contents = json["contents"].text(),
          .reg_date = json["reg_date"].text(),
          .image_review = json["image_review"].texts(),
          .count_interest = counter(json, "count_interest", "cnt_interest"),
          .count_comment = counter(json, "count_comment", "cnt_comment"),
          .comment_info = json["comment_info"].list(CommentInfo::read)};
}

ReviewInterest ReviewInterest::read(const Json& json) {
  return {.state = json["state"].isTrue(), .count = json["count"].integer()};
}

CommentSave CommentSave::read(const ResponseEnvelope& envelope) {
  // The two results are independent: a comment can be saved while the answer holds no
  // `comment_info`.
  const Json comment = envelope.response["comment_info"];
  return {.saved = envelope.message == "save_complete",
          .comment_info = comment.isObject() ? std::optional(CommentInfo::read(comment)) : std::nullopt};
}

namespace {

// The checks go from the outside in: the request, then the JSON object, then the envelope. The
// first two failures give no message, so the caller has only `ok == false` to go by.
UploadOutcome readUpload(const RequestEvent& ended, bool needsId) {
  if (!ended.succeeded()) return {};
  const Json json = Json::decode(ended.response);
  if (!json.isObject()) return {};
  const ResponseEnvelope envelope = ResponseEnvelope::read(json);
  // Empty words say nothing either.
  if (envelope.error) return {.message = envelope.message == "" ? std::nullopt : envelope.message};
  // An answer without an error but also without an id fails for a review and passes for a profile
  // photo.
  const Id id = envelope.response["upload_info"]["id"].id();
  return {.ok = id || !needsId, .id = id};
}

}  // namespace

UploadOutcome UploadOutcome::readReview(const RequestEvent& ended) { return readUpload(ended, true); }

UploadOutcome UploadOutcome::readProfile(const RequestEvent& ended) { return readUpload(ended, false); }

}  // namespace rovido
