// A user's page: profile and its picture, counters, unread badges and the tendency test's result.
#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

constexpr std::size_t reviewsOnPage = 10;

Json getUserDetail(Call& call) { return {{"user_info", recordOf(call, call.otherUser("user_idd"))}}; }

Json getUserMypageInfo(Call& call) {
  const User& user = call.otherUser("target_user_id");
  const auto reviews = allBy(call.store.reviews, &Review::user, user.id);
  return {{"mypage_info",
           {{"count_activate", allBy(call.store.checkIns, &CheckIn::user, user.id).size()},
            {"count_follower", followersOf(call.store, user).size()},
            {"count_following", user.following.size()},
            {"count_review", reviews.size()},
            {"review_info", recordsOf(call, slice(reviews, 0, reviewsOnPage))}}}};
}

Json uploadUserProfile(Call& call) {
  call.user->picture = call.store.addUpload(jpegPart(call, "profile_image"));
  call.store.save();
  return Json::object();
}

// From then on the user has no picture, and the app draws its own.
Json removeProfile(Call& call) {
  call.user->picture.clear();
  call.store.save();
  return Json::object();
}

// The test counts the picks of each of its six categories: at most five pairs and three stages pick one.
constexpr std::size_t categories = 6;
constexpr int mostPicks = 8;

// The result comes as the JSON text of the six counts, and is read as that: once.
Json writeAnalysis(Call& call) {
  const Json counts = Json::parse(call["analysis_result"], nullptr, false);
  const auto isCount = [](const Json& count) {
    return count.is_number_integer() && count >= 0 && count <= mostPicks;
  };
  if (!counts.is_array() || counts.size() != categories || !std::ranges::all_of(counts, isCount)) {
    throw Refusal{
        "검사 결과를 읽을 수 없습니다.|The test result could not be read.|"
        "診断結果を読み込めませんでした。|无法读取测试结果。"};
  }
  call.user->tendency = counts.get<std::vector<int>>();
  call.store.save();
  return {{"result_save", {{"result", call.user->tendency}}}};
}

}  // namespace

Json getUnconfirmed(Call& call) {
  const User& user = call.otherUser("user_id");
  const auto awaitsReview = [&call](const CheckIn* checkIn) { return !call.store.isReviewed(*checkIn); };
  const auto checkIns =
      std::ranges::count_if(allBy(call.store.checkIns, &CheckIn::user, user.id), awaitsReview);
  // A guest has no settings in which to read the notices, so none waits for one.
  const std::size_t notices = user.isMember() ? unreadNotices(user) : 0;
  return {{"unconfirm_info",
           {{"alram", unreadAlrams(call.store, user)}, {"notice", notices}, {"checkin", checkIns}}}};
}

Methods myPageMethods() {
  return {{"getUserDetail", Access::visitor, getUserDetail},
          {"getUserMypageInfo", Access::visitor, getUserMypageInfo},
          {"uploadUserProfile", Access::upload, uploadUserProfile},
          {"removeProfile", Access::member, removeProfile},
          {"writeAnalysis", Access::member, writeAnalysis}};
}

}  // namespace rovido::sample
