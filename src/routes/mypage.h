// The my page, other users' pages, saved items and the tendency test.
#pragma once

#include "api/mypage.h"
#include "base/lifetime.h"

namespace rovido::routes {

struct Mypage {
  static constexpr std::string_view path = "scenes.sc_mypage";
};

struct UserHome {
  static constexpr std::string_view path = "scenes.sc_user_home";
  static UserHome read(const Json& params);

  UserProfileInfo info;
};

struct Follower {
  static constexpr std::string_view path = "scenes.sc_follower";
  static Follower read(const Json& params);

  std::vector<FollowUserInfo> follower_info;
};

struct Following {
  static constexpr std::string_view path = "scenes.sc_following";
  static Following read(const Json& params);

  std::vector<FollowUserInfo> following_info;
};

struct Archive {
  static constexpr std::string_view path = "scenes.sc_archive";
  static Archive read(const Json& params);

  ArchiveSummary archive_info;
};

// The tendency test's result.
struct Analysis {
  static constexpr std::string_view path = "scenes.sc_analysis";
};

struct AnalysisStep1 {
  static constexpr std::string_view path = "scenes.sc_analysis_step_1";
  static AnalysisStep1 read(const Json& params);

  Callback<> callBack;  // once a new result is saved
};

}  // namespace rovido::routes
