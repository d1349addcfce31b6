// Saved items and likes.
#include "api/methods/readers.h"

namespace rovido {

void RovidoNetwork::archiveContent(const Id& content_id, bool state, Reply<bool> reply) {
  call({.method = "archiveContent",
        .fields = {{"content_id", content_id}, {"state", state}},
        .after = reloadMypage()},
       std::move(reply), flagAt("state"));
}

void RovidoNetwork::archiveCourse(const Id& course_id, bool state, Reply<bool> reply) {
  call({.method = "archiveCourse",
        .fields = {{"course_id", course_id}, {"state", state}},
        .after = reloadMypage()},
       std::move(reply), flagAt("state"));
}

void RovidoNetwork::archiveFeatured(const Id& featured_id, bool state, Reply<bool> reply) {
  call({.method = "archiveFeatured",
        .fields = {{"featured_id", featured_id}, {"state", state}},
        .after = reloadMypage()},
       std::move(reply), flagAt("state"));
}

void RovidoNetwork::archiveStamp(const Id& stamp_id, bool state, Reply<bool> reply) {
  call({.method = "archiveStamp",
        .fields = {{"course_id", stamp_id}, {"state", state}},
        .after = reloadMypage()},
       std::move(reply), flagAt("state"));
}

void RovidoNetwork::setReviewInterest(const Id& review_id, bool state, Reply<ReviewInterest> reply) {
  call({.method = "setReviewInterest",
        .fields = {{"review_id", review_id}, {"state", state}},
        .after = reloadMypage()},
       std::move(reply), recordAt<ReviewInterest>("interest_info"));
}

void RovidoNetwork::setEtcInterest(const Id& etc_id, bool state, Reply<bool> reply) {
  call(
      {.method = "setEtcInterest", .fields = {{"etc_id", etc_id}, {"state", state}}, .after = reloadMypage()},
      std::move(reply), [](const Json& response) { return response["interest_info"]["state"].isTrue(); });
}

void RovidoNetwork::isContentArchive(const Id& content_id, Reply<bool> reply) {
  call({"isContentArchive", {{"content_id", content_id}}}, std::move(reply), flagAt("is_interest"));
}

void RovidoNetwork::isInterestCourse(const Id& course_id, Reply<bool> reply) {
  call({"isInterestCourse", {{"course_id", course_id}}}, std::move(reply), flagAt("is_interest"));
}

void RovidoNetwork::isInterestFeatured(const Id& featured_id, Reply<bool> reply) {
  call({"isInterestFeatured", {{"featured_id", featured_id}}}, std::move(reply), flagAt("is_interest"));
}

void RovidoNetwork::isInterestStamp(const Id& stamp_id, Reply<bool> reply) {
  call({"isInterestStamp", {{"stamp_id", stamp_id}}}, std::move(reply), flagAt("is_interest"));
}

void RovidoNetwork::isInterestReview(const Id& review_id, Reply<bool> reply) {
  call({"isInterestReview", {{"review_id", review_id}}}, std::move(reply), flagAt("is_interest"));
}

void RovidoNetwork::isInterestEtc(const Id& etc_id, Reply<bool> reply) {
  call({"isInterestEtc", {{"etc_id", etc_id}}}, std::move(reply), flagAt("is_interest"));
}

void RovidoNetwork::getArchiveInfo(Reply<ArchiveSummary> reply) {
  call({"getArchiveInfo"}, std::move(reply), recordAt<ArchiveSummary>("archive_info"));
}

void RovidoNetwork::getArchiveCourse(int lastIndex, Reply<FirstThousand<CourseInfo>> reply) {
  call({"getArchiveCourse", {{"lastIndex", lastIndex}}}, std::move(reply),
       listAt<CourseInfo>("archive_info"));
}

void RovidoNetwork::getArchiveContent(int lastIndex, const std::string& content_type,
                                      Reply<FirstThousand<ContentInfo>> reply) {
  call({"getArchiveContent", {{"lastIndex", lastIndex}, {"content_type", content_type}}}, std::move(reply),
       listAt<ContentInfo>("archive_info"));
}

void RovidoNetwork::getArchiveStamp(int lastIndex, Reply<FirstThousand<StampInfo>> reply) {
  call({"getArchiveStamp", {{"lastIndex", lastIndex}}}, std::move(reply), listAt<StampInfo>("stamp_info"));
}

}  // namespace rovido
