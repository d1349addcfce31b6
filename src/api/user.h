// Accounts: the user's own, and what anyone may know of another's.
#pragma once

#include "api/answer_list.h"
#include "base/language.h"

namespace rovido {

// The user's account, as the answers of signing up and logging in carry it.
struct Identity {
  static Identity read(const Json& json);

  bool hasNickname() const { return nickname && !nickname->empty() && nickname != "false"; }

  std::optional<Id> id;
  Id user_id;
  std::string access_token;
  std::optional<std::string> nickname;
  std::string user_type;
  std::optional<Language> settingLanguage;
};

// The six tendency scores, by category 1 to 6.
FirstThousand<double> readTendencyScores(const Json& list);

struct LoginInfo {
  static LoginInfo read(const Json& json);

  Identity user_info;
  FirstThousand<double> analysis_info;  // the six tendency scores; empty before the test is taken
};

struct PasswordChange {
  std::string access_token;  // the old one no longer holds
  std::string message;
};

struct FacebookData {
  Json toJson() const;

  std::string facebook_id;
  std::string facebook_email;
  std::string facebook_token;
  std::string facebook_expiration;
};

struct UserProfileInfo {
  static UserProfileInfo read(const Json& json);

  Id user_id;
  std::string nickname;
  bool is_friends = false;  // the viewer follows this user
};

// An entry of a list of followers, of followed users or of those who liked a review.
struct FollowUserInfo {
  static FollowUserInfo read(const Json& json);

  Id user_id;         // the listed user, in the followers and the likers
  Id friend_user_id;  // the listed user, in the followed
  std::string nickname;
  bool is_friends = false;  // the viewer follows the listed user
};

}  // namespace rovido
