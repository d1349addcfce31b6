// Reviews, comments, followers and the my page.
#include "api/methods/readers.h"
#include "base/address.h"

namespace rovido {

void RovidoNetwork::getReviewList(int lastIndex, const Id& target_user_id,
                                  Reply<FirstThousand<ReviewInfo>> reply) {
  call({"getReviewList", {{"target_user_id", target_user_id}, {"lastIndex", lastIndex}}}, std::move(reply),
       listAt<ReviewInfo>("review_info"));
}

void RovidoNetwork::getComent(const Id& review_id, const Id& last_comment_id,
                              Reply<FirstThousand<CommentInfo>> reply) {
  call({"getComment", {{"review_id", review_id}, {"last_comment_id", last_comment_id.text}}},
       std::move(reply), listAt<CommentInfo>("comment_info"));
}

void RovidoNetwork::getNewComment(const Id& review_id, const Id& first_comment_id,
                                  Reply<FirstThousand<CommentInfo>> reply) {
  call({"getNewComment", {{"review_id", review_id}, {"first_comment_id", first_comment_id.text}}},
       std::move(reply), listAt<CommentInfo>("comment_info"));
}

void RovidoNetwork::getReviewInterestList(const Id& review_id, const Id& last_interest_id,
                                          Reply<FirstThousand<FollowUserInfo>> reply) {
  call({"getReviewInterestList", {{"review_id", review_id}, {"last_interest_id", last_interest_id.text}}},
       std::move(reply), listAt<FollowUserInfo>("interest_info"));
}

void RovidoNetwork::writeReviewComment(const Id& review_id, const Id& tour_id, const std::string& text,
                                       Reply<CommentSave> reply) {
  call({.method = "writeReviewComment",
        .fields = {{"tour_id", tour_id}, {"review_id", review_id}, {"write_comment", text}},
        .after = reloadMypage()},
       std::move(reply), CommentSave::read);
}

void RovidoNetwork::writeReviewTagComment(const Id& review_id, const Id& tour_id, const std::string& text,
                                          const Id& tag_user_id, const std::string& tag_user_nickname,
                                          Reply<CommentSave> reply) {
  call({.method = "writeReviewTagComment",
        .fields = {{"tour_id", tour_id},
                   {"review_id", review_id},
                   {"tag_user_id", tag_user_id},
                   {"tag_user_nickname", tag_user_nickname},
                   {"write_comment", text}},
        .after = reloadMypage()},
       std::move(reply), CommentSave::read);
}

void RovidoNetwork::writeReviewModifyComment(const Id& review_id, const Id& tour_id, const std::string& text,
                                             const Id& comment_id, Reply<CommentSave> reply) {
  call({.method = "writeReviewModifyComment",
        .fields = {{"tour_id", tour_id},
                   {"review_id", review_id},
                   {"comment_id", comment_id},
                   {"write_comment", text}},
        .after = reloadMypage()},
       std::move(reply), CommentSave::read);
}

void RovidoNetwork::deleteReviewComment(const Id& comment_id, Reply<> reply) {
  call({.method = "deleteReviewComment", .fields = {{"comment_id", comment_id}}, .after = reloadMypage()},
       std::move(reply));
}

void RovidoNetwork::deleteReview(const Id& review_id, Reply<> reply) {
  call({.method = "deleteReview", .fields = {{"review_id", review_id}}, .after = reloadMypage()},
       std::move(reply));
}

void RovidoNetwork::reviewReport(const Id& review_id, Reply<> reply) {
  call({"reviewReport", {{"review_id", review_id}}}, std::move(reply));
}

void RovidoNetwork::isReviewWrite(const Id& activate_id, Reply<bool> reply) {
  call({"isReviewWrite", {{"activate_id", activate_id}}}, std::move(reply),
       [](const Json& response) { return !response["is_review_write"].isFalse(); });
}

void RovidoNetwork::follow(const Id& target_user_id, Reply<> reply) {
  call({.method = "follow", .fields = {{"target_user_id", target_user_id}}, .after = reloadMypage()},
       std::move(reply));
}

void RovidoNetwork::cancelFollow(const Id& target_user_id, Reply<> reply) {
  call({.method = "cancelFollow", .fields = {{"target_user_id", target_user_id}}, .after = reloadMypage()},
       std::move(reply));
}

void RovidoNetwork::getFollowerList(const Id& target_user_id, Reply<FirstThousand<FollowUserInfo>> reply) {
  call({"getFollowerList", {{"target_user_id", target_user_id}}}, std::move(reply),
       listAt<FollowUserInfo>("follower_info"));
}

void RovidoNetwork::getFollowingList(const Id& target_user_id, Reply<FirstThousand<FollowUserInfo>> reply) {
  call({"getFollowingList", {{"target_user_id", target_user_id}}}, std::move(reply),
       listAt<FollowUserInfo>("following_info"));
}

void RovidoNetwork::getCheckInList(const Id& target_user_id, Reply<FirstThousand<CheckinInfo>> reply) {
  call({"getCheckInList", {{"target_user_id", target_user_id}}}, std::move(reply),
       listAt<CheckinInfo>("checkin_info"));
}

void RovidoNetwork::getUserMypageInfo(const Id& target_user_id, Reply<MypageInfo> reply) {
  call({"getUserMypageInfo", {{"target_user_id", target_user_id}}}, std::move(reply),
       recordAt<MypageInfo>("mypage_info"));
}

void RovidoNetwork::removeProfile(Reply<> reply) { call({"removeProfile"}, std::move(reply)); }

void RovidoNetwork::writeAnalysis(const std::string& analysis_result, Reply<FirstThousand<double>> reply) {
  const auto read = [](const Json& response) {
    return readTendencyScores(response["result_save"]["result"]);
  };
  call({.method = "writeAnalysis", .fields = {{"analysis_result", analysis_result}}, .after = reloadMypage()},
       std::move(reply), read);
}

std::string RovidoNetwork::userImageAddress(const Id& user_id) const {
  return addressOf("getUserImage/" + percentEncode(user_id.text));
}

}  // namespace rovido
