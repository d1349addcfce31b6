// Methods that the server still offers and no screen calls.
#include "api/methods/readers.h"

namespace rovido {

void RovidoNetwork::getTravelDetail(const Id& travel_id, Reply<UnreadAnswer> reply) {
  call({"getTravelDetail", {{"travel_id", travel_id}}}, std::move(reply), unread);
}

void RovidoNetwork::isContentSelect(const Id& content_id, const std::string& content_type,
                                    Reply<UnreadAnswer> reply) {
  call({"isContentSelect", {{"content_id", content_id}, {"content_type", content_type}}}, std::move(reply),
       unread);
}

void RovidoNetwork::getTravelSubInfo(const Id& travel_id, Reply<UnreadAnswer> reply) {
  call({"getTravelSubInfo", {{"travel_id", travel_id}}}, std::move(reply), unread);
}

void RovidoNetwork::getEtcDetail(const Id& etc_id, Reply<UnreadAnswer> reply) {
  call({"getEtcDetail", {{"etc_id", etc_id}}}, std::move(reply), unread);
}

void RovidoNetwork::getMypageInfo(Reply<UnreadAnswer> reply) {
  call({"getMypageInfo"}, std::move(reply), unread);
}

void RovidoNetwork::getMypageLatest(const Id& last_review_id, const Id& last_archive_course_id,
                                    Reply<UnreadAnswer> reply) {
  call({"getMypageLatest",
        {{"last_review_id", last_review_id}, {"lats_archive_course_id", last_archive_course_id}}},
       std::move(reply), unread);
}

void RovidoNetwork::getArchiveList(const std::string& archive_type, Reply<UnreadAnswer> reply) {
  call({"getArchiveList", {{"archive_type", archive_type}}}, std::move(reply), unread);
}

void RovidoNetwork::getReviewTravel(const Id& travel_id, Reply<UnreadAnswer> reply) {
  call({"getReviewTravel", {{"travel_id", travel_id}}}, std::move(reply), unread);
}

void RovidoNetwork::getNearby(Reply<UnreadAnswer> reply) { call({"getNearby"}, std::move(reply), unread); }

void RovidoNetwork::activateTravel(const Id& travel_id, Reply<UnreadAnswer> reply) {
  call({.method = "activateTravel", .fields = {{"travel_id", travel_id}}, .after = reloadMypage()},
       std::move(reply), unread);
}

void RovidoNetwork::getFilterCourse(const std::vector<std::string>& types, const std::vector<Id>& area_codes,
                                    Reply<UnreadAnswer> reply) {
  call(
      {"getFilterCourse", {{"arr_type", Json::arrayOf(types)}, {"arr_area_code", Json::arrayOf(area_codes)}}},
      std::move(reply), unread);
}

void RovidoNetwork::getFilterEtc(const std::vector<Id>& area_codes, Reply<UnreadAnswer> reply) {
  call({"getFilterEtc", {{"arr_area_code", Json::arrayOf(area_codes)}}}, std::move(reply), unread);
}

void RovidoNetwork::getProfileImage(const Id& target_user_id, Reply<UnreadAnswer> reply) {
  call({"getProfileImage", {{"target_user_id", target_user_id}}}, std::move(reply), unread);
}

void RovidoNetwork::getWebLink(const Id& link_id, Reply<UnreadAnswer> reply) {
  call({"getWebLink", {{"link_id", link_id}}}, std::move(reply), unread);
}

void RovidoNetwork::getRelationCourse(const Id& travel_id, Reply<UnreadAnswer> reply) {
  call({"getRelationCourse", {{"travel_id", travel_id}}}, std::move(reply), unread);
}

void RovidoNetwork::getElementInfo(ElementType element_type, const Id& element_id,
                                   Reply<UnreadAnswer> reply) {
  call({"getElementInfo", {{"element_type", codeOf(element_type)}, {"element_id", element_id}}},
       std::move(reply), unread);
}

void RovidoNetwork::getCode(const std::string& code_value, Reply<UnreadAnswer> reply) {
  call({"getCode", {{"code_value", code_value}}}, std::move(reply), unread);
}

void RovidoNetwork::enterLiveChat(Reply<UnreadAnswer> reply) {
  call({"enterLiveChat"}, std::move(reply), unread);
}

}  // namespace rovido
