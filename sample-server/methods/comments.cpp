// The comments under a review: paged by id either way, written plain or naming another user, edited and
// deleted by their writer.
#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

constexpr auto saved = "save_complete";

[[noreturn]] void noSuchComment() {
  throw Refusal{
      "찾을 수 없는 댓글입니다.|This comment could not be found.|コメントが見つかりません。|找不到该评论。"};
}

// The number of the comment that the field names: nothing when it is empty.
std::optional<long> pagingNumber(const Call& call, std::string_view field) {
  if (call[field].empty()) return std::nullopt;
  if (const auto number = commentNumber(call[field])) return number;
  noSuchComment();
}

// Those written before the one named, the latest first; the latest of all without one.
Json getComment(Call& call) {
  const auto last = pagingNumber(call, "last_comment_id");
  std::vector<const Comment*> older;
  for (const Comment* comment : newestFirst(namedReview(call))) {
    if (!last || commentNumber(comment->id) < last) older.push_back(comment);
  }
  return {{"comment_info", recordsOf(call, slice(older, 0, commentPageSize))}};
}

// Those written since the one named, the earliest first; all of them without one.
Json getNewComment(Call& call) {
  const auto first = pagingNumber(call, "first_comment_id");
  std::vector<const Comment*> newer;
  for (const Comment* comment : newestFirst(namedReview(call))) {
    if (!first || commentNumber(comment->id) > first) newer.insert(newer.begin(), comment);
  }
  return {{"comment_info", recordsOf(call, newer)}};
}

Comment& add(Call& call, Review& review, Ids tags) {
  const Comment comment{.id = call.store.newId("comment"),
                        .user = call.user->id,
                        .text = call["write_comment"],
                        .time = call.now,
                        .tags = std::move(tags)};
  notify(call, review.user, AlramKind::comment, "review", review.id);
  return *review.comments.insert(review.comments.begin(), comment);
}

Json writeReviewComment(Call& call) {
  add(call, namedReview(call), {});
  call.store.save();
  call.message = saved;
  return Json::object();
}

// The tag shows the user's own nickname, whatever the phone calls them.
Json writeReviewTagComment(Call& call) {
  Review& review = namedReview(call);
  add(call, review, {call.otherUser("tag_user_id").id});
  call.store.save();
  call.message = saved;
  return Json::object();
}

Comment& namedComment(Review& review, const std::string& id) {
  const auto found = std::ranges::find(review.comments, id, &Comment::id);
  if (found == review.comments.end()) noSuchComment();
  return *found;
}

// The text changes; the tags and the date stay.
Json writeReviewModifyComment(Call& call) {
  Comment& comment = ownRecord(call, namedComment(namedReview(call), call["comment_id"]));
  comment.text = call["write_comment"];
  call.store.save();
  call.message = saved;
  return {{"comment_info", recordOf(call, comment)}};
}

Json deleteReviewComment(Call& call) {
  Review* review = call.store.reviewOfComment(call["comment_id"]);
  if (!review) noSuchComment();
  const std::string id = ownRecord(call, namedComment(*review, call["comment_id"])).id;
  std::erase_if(review->comments, [&id](const Comment& comment) { return comment.id == id; });
  call.store.save();
  return Json::object();
}

}  // namespace

Methods commentMethods() {
  return {{"getComment", Access::visitor, getComment},
          {"getNewComment", Access::visitor, getNewComment},
          {"writeReviewComment", Access::member, writeReviewComment},
          {"writeReviewTagComment", Access::member, writeReviewTagComment},
          {"writeReviewModifyComment", Access::member, writeReviewModifyComment},
          {"deleteReviewComment", Access::member, deleteReviewComment}};
}

}  // namespace rovido::sample
