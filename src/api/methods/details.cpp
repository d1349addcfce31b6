// One item in full, and what is counted or reported of it.
#include "api/methods/readers.h"
#include "api/reading.h"

namespace rovido {

void RovidoNetwork::getContentDetail(const Id& content_id, Reply<ContentInfo> reply) {
  call({"getContentDetail", {{"content_id", content_id}}}, std::move(reply),
       recordAt<ContentInfo>("content_info"));
}

void RovidoNetwork::getCourseDetail(const Id& course_id, Reply<CourseInfo> reply) {
  call({"getCourseDetail", {{"course_id", course_id}}}, std::move(reply),
       recordAt<CourseInfo>("course_info"));
}

void RovidoNetwork::getFeaturedDetail(const Id& featured_id, Reply<FeaturedInfo> reply) {
  call({"getFeaturedDetail", {{"featured_id", featured_id}}}, std::move(reply),
       recordAt<FeaturedInfo>("featured_info"));
}

void RovidoNetwork::getStampDetail(const Id& stamp_id, const Id& history_id, Reply<StampInfo> reply) {
  call({"getStampDetail", {{"stamp_id", stamp_id}, {"history_id", history_id}}}, std::move(reply),
       recordAt<StampInfo>("stamp_info"));
}

void RovidoNetwork::getReviewDetail(const Id& review_id, Reply<ReviewInfo> reply) {
  if (!reply.onErr) reply.onErr = ignoreFailure;
  call({"getReviewDetail", {{"review_id", review_id}}}, std::move(reply),
       recordAt<ReviewInfo>("review_info"));
}

void RovidoNetwork::getUserDetail(const Id& user_id, Reply<UserProfileInfo> reply) {
  call({"getUserDetail", {{"user_idd", user_id}}}, std::move(reply), recordAt<UserProfileInfo>("user_info"));
}

void RovidoNetwork::getWebLinkDetail(const Id& weblink_id, Reply<WeblinkInfo> reply) {
  call({"getWebLinkDetail", {{"weblink_id", weblink_id}}}, std::move(reply),
       recordAt<WeblinkInfo>("weblink_info"));
}

void RovidoNetwork::getBundleDetail(const Id& bundle_id, Reply<UnreadAnswer> reply) {
  call({"getBundleDetail", {{"bundle_id", bundle_id}}}, std::move(reply), unread);
}

void RovidoNetwork::getCodeInfo(const std::string& code_type, const std::string& code_value,
                                Reply<CodeInfo> reply) {
  call({"getCodeInfo", {{"code_value", code_value}, {"code_type", code_type}}}, std::move(reply),
       recordAt<CodeInfo>("code_info"));
}

void RovidoNetwork::isContentInStamp(const Id& content_id, Reply<bool> reply) {
  call({"isContentInStamp", {{"content_id", content_id}}}, std::move(reply), flagAt("isInStamp"));
}

void RovidoNetwork::getTravelCheckInList(const Id& travel_id, Reply<FirstThousand<CheckinInfo>> reply) {
  call({"getTravelCheckInList", {{"travel_id", travel_id}}}, std::move(reply),
       listAt<CheckinInfo>("checkin_info"));
}

void RovidoNetwork::getContentReviewList(int lastIndex, const Id& content_id,
                                         Reply<FirstThousand<ReviewInfo>> reply) {
  call({"getContentReviewList", {{"lastIndex", lastIndex}, {"content_id", content_id}}}, std::move(reply),
       listAt<ReviewInfo>("review_info"));
}

void RovidoNetwork::getRefundPolicy(const Id& content_id, Reply<std::string> reply) {
  call({"getRefundPolicy", {{"content_id", content_id}}}, std::move(reply),
       [](const Json& response) { return response["refund_info"].text(); });
}

void RovidoNetwork::getLiveChannel(const Id& etc_id, Reply<std::string> reply) {
  call({"getLiveChannel", {{"etc_id", etc_id}}}, std::move(reply),
       [](const Json& response) { return readUrl(response["channel_url"]); });
}

void RovidoNetwork::hit(ElementType target_type, const Id& target_id) {
  send({"hit", {{"target_type", codeOf(target_type)}, {"target_id", target_id}}});
}

void RovidoNetwork::userReport(const Id& content_id, ReportType report_type, const std::string& content) {
  const char* type = report_type == ReportType::closing ? "closing" : "incorrect_info";
  send({"userReport", {{"report_type", type}, {"content", content}, {"content_id", content_id}}});
}

}  // namespace rovido
