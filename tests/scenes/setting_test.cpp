// The settings menu: its rows as the account has them, the notices badge, the lists it opens, the terms page
// and the log-out.
#include "managers/published.h"
#include "managers/tracking_manager.h"
#include "routes/pages.h"
#include "routes/settings.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::HasSubstr;

// Inheriting from TestApp lets the tests call press, tap and network without a prefix. GoogleTest
// builds a new fixture for each test, so no account, badge or fake answer is carried over.
class SettingMenu : public testing::Test, public TestApp {
 protected:
  // An ASSERT in a helper leaves only the helper, so a test goes on even when the menu did not
  // open. The log is cleared last, so that later counts start from the open menu.
  void openMenu() {
    launchAsMember();
    selectTab(5);
    press("btn_setting_a.png");
    ASSERT_EQ(topScreen(), "scenes.sc_setting");
    network().clearLog();
  }
  // Call it before the show that should read the count, since the badge follows what is answered
  // when the menu appears.
  void unread(int notices) {
    network().answer("getUnconfirmed",
                     Json::object({{"unconfirm_info", Json::object({{"alram", 0}, {"notice", notices}})}}));
  }
  // Also checks the place: the badge must stand right of the notice label, with centres less than
  // 1 apart. Tests for its absence use sees instead, because a misplaced badge would make this
  // false too.
  bool badgeShows() const {
    const auto badge = find("icon_bedge.png");
    const auto notice = find(message("notice"));
    return badge && notice && badge->bounds.left > notice->bounds.right &&
           std::abs(badge->bounds.center().y - notice->bounds.center().y) < 1;
  }
};

TEST_F(SettingMenu, ShowsTheAccountAndVersionAndTheRowsOfEveryMember) {
  openMenu();
  EXPECT_TRUE(sees("mina"));
  EXPECT_TRUE(sees("v1.0.1"));
  EXPECT_TRUE(sees(message("setting_password")));
  // These two rows only inform, so a tap must neither change the screen nor, as the empty log
  // shows, send a request.
  for (const std::string& label : {message("user_id"), message("setting_version")}) {
    tap(label);
    rest();
    EXPECT_EQ(topScreen(), "scenes.sc_setting") << label;
  }
  EXPECT_EQ(network().log().size(), 0u);
}

TEST_F(SettingMenu, AFacebookAccountHasNoPasswordRow) {
  launchAsMember();
  // openMenu would launch and open in one go, leaving no moment to change the account type, so the
  // route is opened directly.
  app().USER_INFO.user_type = "facebook";
  open(routes::Setting{});
  EXPECT_TRUE(sees("FACEBOOK LOGIN"));
  EXPECT_FALSE(sees("mina"));
  EXPECT_FALSE(sees(message("setting_password")));
  // The next row has to move up into the place of the missing password row; an empty gap left
  // there would fail.
  EXPECT_LT(find(message("alram"))->bounds.top - find(message("user_id"))->bounds.top, 60);
}

TEST_F(SettingMenu, TheNoticesBadgeFollowsTheCounterOnEveryShow) {
  launchAsMember();
  unread(2);
  open(routes::Setting{});
  EXPECT_TRUE(badgeShows());

  // Changing the answer alone does nothing on screen. Opening another page and coming back makes
  // the new show that reads it.
  unread(0);
  press(message("app_setting"));
  pressBack();
  EXPECT_EQ(topScreen(), "scenes.sc_setting");
  EXPECT_FALSE(sees("icon_bedge.png"));

  // A failed count leaves the badge as it was, shown or not.
  network().fail("getUnconfirmed");
  press(message("app_setting"));
  pressBack();
  EXPECT_FALSE(sees("icon_bedge.png"));
  unread(1);
  press(message("app_setting"));
  pressBack();
  EXPECT_TRUE(badgeShows());
  network().fail("getUnconfirmed");
  press(message("app_setting"));
  pressBack();
  EXPECT_TRUE(badgeShows());
  EXPECT_EQ(alert(), "");
}

TEST_F(SettingMenu, EachListIsFetchedUnderTheOverlayAndOpensWithIt) {
  openMenu();
  const struct {
    const char *label, *method, *screen;
    Json answer;
  } lists[] = {
      {"alram", "getPushList", "scenes.sc_setting_push",
       Json::object({{"push_info", Json::array({Json::object({{"id", "p1"}, {"title", "alram"}})})}})},
      {"notice", "getNoticeList", "scenes.sc_notice", Json::object({{"notice_info", Json::array({})}})},
      {"faq", "getFaqList", "scenes.sc_faq", Json::object({{"faq_info", Json::array({})}})},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.method);
    // The refusal comes first: the menu must stay usable, for the same row is pressed again below.
    network().refuse(list.method, "Not now");
    scrollTo(message(list.label));
    press(message(list.label));
    EXPECT_EQ(topScreen(), "scenes.sc_setting");
    EXPECT_FALSE(isLoading());

    network().answer(list.method, list.answer);
    // Holding the answer keeps the request open, so the overlay can be seen before the list
    // arrives.
    network().hold(list.method);
    press(message(list.label));
    EXPECT_TRUE(isLoading());
    network().release(list.method);
    rest();
    EXPECT_EQ(topScreen(), list.screen);
    EXPECT_FALSE(isLoading());
    pressBack();
  }
  EXPECT_EQ(topScreen(), "scenes.sc_setting");
}

TEST_F(SettingMenu, AListThatComesAfterTheMenuHasGoneOpensNothing) {
  openMenu();
  network().hold("getFaqList");
  press(message("faq"));
  // The menu is left while its request is still held, so the answer finds no menu to open the list
  // from, yet must still end the overlay.
  app().ui.mc_mypage.back();
  rest();
  network().release("getFaqList");
  rest();
  EXPECT_NE(topScreen(), "scenes.sc_faq");
  EXPECT_FALSE(isLoading());
}

TEST_F(SettingMenu, TheTermsPageFollowsTheLanguageAndTakesTheOverlayOff) {
  openMenu();
  // Both labels are read before the language changes, so that the rows are looked up by the texts
  // they were drawn with.
  const std::string terms = message("conditions"), faq = message("faq");
  app().translate.SET_LANGUAGE = Language::JP;
  scrollTo(terms);
  press(terms);
  ASSERT_EQ(topScreen(), "scenes.sc_webview");
  const auto page = app().ui.mc_mypage.getParam<routes::Webview>();
  ASSERT_TRUE(page);
  EXPECT_THAT(page->url, testing::EndsWith("/agreement/JP/agreement_mobile.html"));
  EXPECT_THAT(page->url, testing::StartsWith(app().settings.payHost));
  EXPECT_EQ(page->title, message("conditions"));
  EXPECT_FALSE(isLoading());
  pressBack();
  EXPECT_EQ(topScreen(), "scenes.sc_setting");
  EXPECT_FALSE(isLoading());

  // The page gave back only the show that was made for it.
  network().hold("getFaqList");
  scrollTo(faq);
  press(faq);
  EXPECT_TRUE(isLoading());
  network().release("getFaqList");
  rest();
  EXPECT_EQ(topScreen(), "scenes.sc_faq");
}

TEST_F(SettingMenu, ContactAndRemovalComeUpOverTheMenu) {
  openMenu();
  for (const auto& [label, screen] : {std::pair{"contact_us", "scenes.sc_contact"},
                                      std::pair{"setting_delete_account", "scenes.sc_leave"}}) {
    scrollTo(message(label));
    press(message(label));
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(app().ui.mc_mypage.top()->entry().transAnim, Transition::upOveray);
    pressBack();
  }
}

TEST_F(SettingMenu, LogOutAsksFirstAndARefusalKeepsTheMember) {
  openMenu();
  scrollTo(message("setting_log_out"));
  press(message("setting_log_out"));
  EXPECT_TRUE(sees(message("logout")));
  press(message("no"));
  EXPECT_EQ(network().count("logOut"), 0);

  // The member sees the general network message, not the refusal's own text, and stays logged in
  // both in memory and in the stored file.
  network().refuse("logOut", "Not now");
  press(message("setting_log_out"));
  press(message("yes"));
  EXPECT_TRUE(sees(message("net_error")));
  EXPECT_FALSE(isLoading());
  EXPECT_FALSE(app().USER_INFO.isGuest());
  EXPECT_TRUE(app().stores.myJson.getFileYn("user_data"));
  press(message("yes"));
  EXPECT_EQ(topScreen(), "scenes.sc_setting");
}

}  // namespace
}  // namespace rovido
