// The my page, other users' pages, saved items and the tendency test.
#pragma once

#include "api/course.h"
#include "api/mypage.h"
#include "api/stamp.h"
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

// Saved items of one kind, the first page with them.
struct ArchiveStamp {
  static constexpr std::string_view path = "scenes.sc_archive_stamp";
  static ArchiveStamp read(const Json& params);
  std::vector<StampInfo> archive_info;
};

struct ArchiveCourse {
  static constexpr std::string_view path = "scenes.sc_archive_course";
  static ArchiveCourse read(const Json& params);
  std::vector<CourseInfo> archive_info;
};

struct ArchiveContent {
  static constexpr std::string_view path = "scenes.sc_archive_content";
  static ArchiveContent read(const Json& params);
  std::string title;  // the kind's display name
  std::string type;   // the kind's key
  std::vector<ContentInfo> archive_info;
};

// The tendency test's result.
struct Analysis {
  static constexpr std::string_view path = "scenes.sc_analysis";
  static Analysis read(const Json& params);
  Callback<> callBack;  // never called: the my page learns of a new result through `mypage_is_reload`
};

struct AnalysisStep1 {
  static constexpr std::string_view path = "scenes.sc_analysis_step_1";
  static AnalysisStep1 read(const Json& params);
  Callback<> callBack;  // once a new result is saved
};

struct AnalysisStep2 {
  static constexpr std::string_view path = "scenes.sc_analysis_step_2";
  static AnalysisStep2 read(const Json& params);
  std::vector<int> result;  // the category picked in each of the fifteen pairs
  Callback<> callBack;      // step 1's
};

}  // namespace rovido::routes
