#include "api/user.h"

namespace rovido {

Identity Identity::read(const Json& json) {
  const Id id = json["id"].isSet() ? json["id"].id() : json["_id"].id();
  return {.id = id ? std::optional(id) : std::nullopt,
          .user_id = json["user_id"].id(),
          .access_token = json["access_token"].text(),
          .nickname = json["nickname"].optionalText(),
          .user_type = json["user_type"].text(),
          .settingLanguage = languageOfKey(json["settingLanguage"].text())};
}

FirstThousand<double> readTendencyScores(const Json& list) {
  return list.list([](const Json& score) { return score.number().value_or(0); });
}

LoginInfo LoginInfo::read(const Json& json) {
  return {Identity::read(json["user_info"]), readTendencyScores(json["analysis_info"])};
}

Json FacebookData::toJson() const {
  return Json::object({{"facebook_id", facebook_id},
                       {"facebook_email", facebook_email},
                       {"facebook_token", facebook_token},
                       {"facebook_expiration", facebook_expiration}});
}

UserProfileInfo UserProfileInfo::read(const Json& json) {
  return {json["user_id"].id(), json["nickname"].text(), json["is_friends"].isTrue()};
}

FollowUserInfo FollowUserInfo::read(const Json& json) {
  return {.user_id = json["user_id"].id(),
          .friend_user_id = json["friend_user_id"].id(),
          .nickname = json["nickname"].text(),
          .is_friends = json["is_friends"].isTrue()};
}

}  // namespace rovido
