/*
 * Drives the user's own page, on the fifth tab, as a guest and as a member. The fixture puts blank
 * screens behind the page's controls, signs in on request and can make the page load again with a
 * chosen answer. Loading hangs on a flag in RVN that a write sets and that takes effect only when
 * the tab is selected anew, so many tests leave the tab and come back. What the page did is read
 * from the visible texts, the badges and the number of getUserMypageInfo requests.
 */
#include "routes/mypage.h"

#include "engine/scroll_view.h"
#include "managers/published.h"
#include "managers/restart.h"
#include "managers/unconfirm_manager.h"
#include "routes/account.h"
#include "routes/order.h"
#include "routes/review.h"
#include "routes/settings.h"
#include "routes/stamp.h"
#include "support/account_forms.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr auto reload = "getUserMypageInfo";

// The announced number of reviews and the number of cards are set apart, because the page looks at
// both. count_activate is left out on purpose of the answer, which
// ACounterThatIsLeftOutKeepsItsCount relies on.
Json pageWith(int count_review, int cards) {
  std::vector<Json> reviews;
  for (int i = 1; i <= cards; ++i) {
    // The closing period keeps "Place 1." from being a part of "Place 10.".
    reviews.push_back(
        Json::object({{"id", i},
                      {"user_id", "mina"},
                      {"content_info", Json::object({{"title", "Place " + std::to_string(i) + "."}})}}));
  }
  return Json::object({{"mypage_info", Json::object({{"count_follower", 0},
                                                     {"count_review", count_review},
                                                     {"review_info", Json::array(reviews)}})}});
}

class MyPage : public testing::Test, public TestApp {
 protected:
  MyPage() {
    using namespace routes;
    // Blank screens take the place of the real ones, so a test can arrive at them and go back
    // without what those screens would need.
    standInFor<Signup, Setting, Alram, Analysis, Checkin, Follower, Following, Archive, MyStamp, SaleList,
               Review>(*this);
  }

  void openAsMember() {
    launchAsMember();
    selectTab(5);
  }

  // As the user does it after a write.
  void reloadWith(const Json& page) {
    // The answer must be in place before the tab is selected, since that is when the request goes
    // out. The flag alone loads nothing; the back key leaves the page so that the tab can be
    // selected anew.
    network().answer(reload, page);
    app().RVN.mypage_is_reload = true;
    pressBack();
    selectTab(5);
  }

  void scrollToTheEnd() {
    // The distance is far more than the lists here are long, so it ends at the bottom whatever
    // their length.
    wheel({160, 300}, {0, -9000});
    rest();
  }

  std::vector<Rect> badges() const {
    std::vector<Rect> found;
    for (const auto& thing : seen()) {
      // Only the top 100 pixels count, which keeps badges drawn lower on the screen out of the
      // result.
      if (thing.label.ends_with("icon_bedge.png") && thing.bounds.top < 100) found.push_back(thing.bounds);
    }
    return found;
  }
  bool isOnlyBadgeOn(const std::string& button) const {
    // The size is checked first, so badges()[0] is never read from an empty list. The button
    // itself must be on the screen, because the result of find() is used unchecked.
    return badges().size() == 1 && find(button)->bounds.contains(badges()[0]);
  }
};

TEST_F(MyPage, AGuestIsShownTheOnboardingAndNothingIsLoaded) {
  launch();
  selectTab(5);
  EXPECT_TRUE(sees(message("travel_easy")));
  EXPECT_FALSE(sees("btn_setting_a.png"));
  // Setting a badge on a guest's page must not lead to a request either, hence the count of 0
  // right after it.
  app().unconfirm.setBadge(UnconfirmManager::Badge::alram);
  EXPECT_EQ(network().count(reload), 0);

  drag({260, 200}, {60, 200});
  rest();
  EXPECT_TRUE(sees(message("new_login_3_title")));
  press(message("log_in"));
  EXPECT_EQ(topScreen(), "scenes.sc_signin");
  pressBack();
  EXPECT_TRUE(sees("menu/btn_home_a.png"));
  pressBack();
  EXPECT_EQ(topScreen(), "scenes.sc_home");
}

TEST_F(MyPage, EveryControlLeadsToItsScreen) {
  openAsMember();
  // The name of the result picture depends on the published analysis, so it is worked out here
  // with the same function and not written down as a fixed name.
  const auto [first, second] = calcAnalisys(app().published.ANALYSIS.value());
  const std::pair<std::string, std::string> controls[] = {
      {"btn_setting_a.png", "scenes.sc_setting"},
      {"btn_alram_a.png", "scenes.sc_alram"},
      {"result_" + std::to_string(first) + "_" + std::to_string(second) + ".png", "scenes.sc_analysis"},
      {message("checkin"), "scenes.sc_checkin"},
      {message("followers"), "scenes.sc_follower"},
      {message("following"), "scenes.sc_following"},
      {message("bookmark"), "scenes.sc_archive"},
      {"btn_mypage_stamp.png", "scenes.sc_my_stamp"},
      {message("booking_contents"), "scenes.sc_sale_list"},
      {"btn_arrow_a.png", "scenes.sc_sale_list"}};
  // Each round ends with the back key, as the next control can only be pressed on the page itself.
  // The overlay is checked at every screen, so one left standing is reported with its control.
  for (const auto& [control, path] : controls) {
    press(control);
    EXPECT_EQ(topScreen(), path) << control;
    EXPECT_FALSE(isLoading());
    pressBack();
  }
  press(message("stamp_giftbox"));
  EXPECT_EQ(topScreen(), "scenes.sc_mypage");
  press("btn_back_black_a.png");
  EXPECT_EQ(topScreen(), "scenes.sc_home");
}

TEST_F(MyPage, AnEmptyListIsSaidAndAFailureIsNot) {
  openAsMember();
  const struct {
    const char *label, *method, *emptyKey;
  } lists[] = {{"checkin", "getCheckInList", "zero_checkin"},
               {"followers", "getFollowerList", "zero_follower"},
               {"following", "getFollowingList", "zero_following"},
               {"bookmark", "getArchiveInfo", "zero_archive"},
               {"stamp_tour", "getStampHistory", "zero_stamp"}};
  for (const auto& [label, method, emptyKey] : lists) {
    SCOPED_TRACE(method);
    network().answer(method, Json::object({}));
    press(message(label));
    EXPECT_TRUE(sees(message(emptyKey)));
    pressBack();

    network().fail(method);
    press(message(label));
    EXPECT_EQ(topScreen(), "scenes.sc_mypage");
    EXPECT_FALSE(isLoading());
    // The two sides must agree: a failure is silent for the first four methods, while
    // getStampHistory has to raise an alert. The std::string makes this a comparison of text; two
    // plain char pointers would be compared by address.
    EXPECT_EQ(alert().empty(), method != std::string("getStampHistory"));
  }
}

TEST_F(MyPage, LoadsOnlyWhenItsTabIsSelectedAnewAfterAWrite) {
  network().hold(reload);
  openAsMember();
  // While the answer is held the page already stands, with three counters at 0 and the text for no
  // reviews.
  EXPECT_THAT(texts(), Contains("0").Times(3));
  EXPECT_TRUE(sees(message("noReview")));
  network().release(reload);
  rest();
  EXPECT_EQ(network().last(reload)["target_user_id"], "mina");
  EXPECT_FALSE(sees(message("noReview")));

  selectTab(1);
  selectTab(5);
  press("btn_setting_a.png");
  // This write happens while the settings cover the page. Neither the return from them nor
  // selecting the tab that is already selected may load, so the count stays at 1; only going to
  // another tab and back brings it to 2.
  app().RVN.archiveContent({"haeundae"}, true, {.owner = *this});
  app().published.ANALYSIS.reset();
  pressBack();
  selectTab(5);
  EXPECT_EQ(network().count(reload), 1);

  selectTab(1);
  selectTab(5);
  EXPECT_EQ(network().count(reload), 2);
  EXPECT_TRUE(sees("result_default.png"));
}

TEST_F(MyPage, ACounterThatIsLeftOutKeepsItsCount) {
  // The first answer sets 41 and 42. The second holds count_follower as 0 but no count_activate,
  // so 42 must give way to 0 while 41 stays.
  network().answer(
      reload,
      Json::object({{"mypage_info", Json::object({{"count_activate", 41}, {"count_follower", 42}})}}));
  openAsMember();
  reloadWith(pageWith(0, 0));
  EXPECT_THAT(texts(), IsSupersetOf({"41", "0", "0"}));
  EXPECT_FALSE(sees("42"));
}

TEST_F(MyPage, ShowsTenReviewsAtMostAndARowForTheRest) {
  openAsMember();
  // Of the 12 cards sent only ten may be drawn, and the announced 25 calls for the row that leads
  // to the rest. With 10 announced and 10 drawn, below, nothing is left over and the row is gone.
  reloadWith(pageWith(25, 12));
  scrollToTheEnd();
  EXPECT_TRUE(sees("Place 10."));
  EXPECT_FALSE(sees("Place 11."));
  EXPECT_THAT(texts(), Contains(message("more")).Times(1));
  press(message("more"));
  EXPECT_EQ(ui().mc_mypage.getParam<routes::Review>()->user_id.text, "mina");
  pressBack();

  reloadWith(pageWith(10, 10));
  EXPECT_TRUE(sees("Place 10."));
  EXPECT_FALSE(sees(message("more")));

  // The list comes back from where its content no longer reaches.
  reloadWith(pageWith(7, 1));
  EXPECT_TRUE(sees("Place 1."));
  // Three cards come with an announced count of 0. The count decides, so none of them is drawn.
  reloadWith(pageWith(0, 3));
  EXPECT_FALSE(sees("Place 1."));
  EXPECT_TRUE(sees(message("noReview")));
}

TEST_F(MyPage, MarksTheButtonBehindWhichSomethingIsUnread) {
  openAsMember();
  EXPECT_TRUE(isOnlyBadgeOn("btn_alram_a.png"));

  // The first badge stands for an unread alarm. The new answer holds only an unread notice, so
  // after the visit to the alarm screen the mark must have moved to the settings button.
  network().answer("getUnconfirmed", Json::object({{"unconfirm_info", Json::object({{"notice", 1}})}}));
  press("btn_alram_a.png");
  pressBack();
  EXPECT_TRUE(isOnlyBadgeOn("btn_setting_a.png"));
}

TEST_F(MyPage, APageThatGoesTakesOnlyItsOwnListAndAnswer) {
  network().hold(reload);
  openAsMember();
  // Two pages exist at once, and the older one is removed while its request is still out. The
  // reference must not be used after removeScene(). The late answer may not fill the newer page,
  // which still says that there are no reviews and loads normally afterwards.
  SceneObject& older = *ui().mc_mypage.top();
  open(routes::Mypage{});
  ui().mc_mypage.removeScene(older);
  network().release(reload);
  rest();
  EXPECT_TRUE(sees(message("noReview")));

  reloadWith(pageWith(1, 1));
  EXPECT_TRUE(sees("Place 1."));
}

// Each restart drops the old page with its list; the new page's list, which the tab bar follows, stays whole.
TEST_F(MyPage, SigningInAndOutLeaveTheNewPagesListAlone) {
  // Being shown is not enough: the scroll has to carry the booking row off the screen, which
  // proves that the list held in tabBarList is the one that moves.
  const auto expectMemberList = [this] {
    SceneObject& page = *ui().mc_mypage.top();
    ASSERT_TRUE(page.tabBarList);
    EXPECT_TRUE(page.tabBarList->isShown());
    EXPECT_TRUE(sees(message("booking_contents")));
    scrollToTheEnd();
    EXPECT_FALSE(sees(message("booking_contents")));
  };
  launch();
  selectTab(5);
  press(message("log_in"));
  // Signing in restarts the app, so the page is a new one and its tab has to be selected again
  // before it can be checked.
  test::submit(*this, {member, password}, "log_in");
  rest();
  selectTab(5);
  EXPECT_EQ(topScreen(), "scenes.sc_mypage");
  expectMemberList();

  // Log-out, as the settings will do it once the server has agreed.
  app().restart.softRestart({.resetsLocalData = true});
  rest();
  selectTab(5);
  EXPECT_TRUE(sees(message("travel_easy")));
  // A guest's page shows the onboarding and has no list, so a pointer that is still set here would
  // be left over from the member's page.
  EXPECT_FALSE(ui().mc_mypage.top()->tabBarList);

  press(message("log_in"));
  test::submit(*this, {member, password}, "log_in");
  rest();
  selectTab(5);
  expectMemberList();
}

}  // namespace
}  // namespace rovido
