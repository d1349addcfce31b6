/*
 * Walks through the ways an account is gained, refused, completed and given up, and through the
 * soft restart that follows some of them. The tests press buttons and submit forms as a user
 * would, while the network refuses, holds back or releases single answers to fix the order in
 * which they arrive. Most flows end in expectFreshHome, which demands the state of a cold start,
 * and then look at what was stored, sent or destroyed. An answer that is held has to be released
 * by its method's name before the flow that waits for it can go on.
 */
#include "components/tutorial.h"
#include "managers/published.h"
#include "managers/restart.h"
#include "managers/tracking_manager.h"
#include "support/account_forms.h"
#include "ui/dialogs.h"
#include "ui/tab_bar.h"

namespace rovido {
namespace {

using namespace test;
using testing::HasSubstr;
using testing::Not;

bool splashIsUp(const TestApp& app) { return app.sees("splash/logo_title.png"); }

// As after a cold start: the home tab on view, no more than its root on any stack, and nothing in the way.
void expectFreshHome(TestApp& app) {
  // The travel stack must have its root, while the other stacks may still be empty, hence at most
  // one. A failed ASSERT leaves only this helper, and the calling test runs on.
  Ui& ui = app.ui();
  ASSERT_EQ(app.topScreen(), "scenes.sc_home") << app.tree();
  EXPECT_TRUE(ui.mc_home.top()->isShown());
  EXPECT_EQ(ui.mc_travel.size(), 1);
  for (const SceneStack* stack : ui.allStacks()) EXPECT_LE(stack->size(), 1);
  EXPECT_EQ(ui.MenuLayer.children().size(), 1);
  EXPECT_TRUE(app.sees("menu/btn_home_b.png"));
  EXPECT_FALSE(splashIsUp(app));
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(app.alert(), "");
  EXPECT_FALSE(app.hasEnded());
}

// Joins the documents into one text, so that a leftover is found whichever file holds it. A file
// that cannot be read adds nothing.
std::string everyDocument(TestApp& app) {
  std::string all;
  for (const std::string& name : app.phone().files.list(Folder::documents))
    all += app.phone().files.read({Folder::documents, name}).value_or("");
  return all;
}

TEST(Accounts, AGuestBecomesAMemberAndThenAGuestAgain) {
  TestApp app;
  app.launch();
  app.open(routes::Login{});
  app.press(app.message("sign_up"));
  app.press("signup/btn_agree_a.png");
  // The password contains characters that have a meaning in form encoding, and a space, so a slip
  // in escaping would change it on its way. It must not turn up in any document either.
  submit(app, {"hana@example.com", "a&b=c+d e", "a&b=c+d e"}, "next_step");
  ASSERT_EQ(app.topScreen(), "scenes.sc_nickname");
  // Typed with a space at either end, stored without them.
  submit(app, {" 하나둘셋 "}, "submit");
  expectFreshHome(app);
  EXPECT_EQ(storedUser(app, "nickname"), "하나둘셋");
  EXPECT_THAT(everyDocument(app), Not(HasSubstr("a&b=c+d e")));

  app.relaunch();
  app.rest();
  // A copy, because leaving changes USER_INFO and the old token, id and nickname are searched for
  // afterwards.
  const UserInfo member = app.app().USER_INFO;
  EXPECT_FALSE(member.isGuest());
  EXPECT_EQ(app.network().count("signupGuest"), 1);

  // Sets up one thing that must outlast the removal, the search history, and one that must not,
  // the published analysis.
  app.app().stores.SEARCH_SETTING.history = {{"palace"}};
  app.app().stores.SearchManager.save();
  app.app().published.ANALYSIS = {{1, 2, 3, 4, 5, 6}};
  app.open(routes::Leave{});
  // From here on the log holds only what the removal and the restart send: a language pack asked
  // for from version 0, and a guest sign-up without the old token.
  app.network().clearLog();
  app.press(app.message("title_leave"));
  expectFreshHome(app);
  EXPECT_EQ(app.network().last("getLanguagePack")["language_version"], "0");
  EXPECT_EQ(app.network().last("signupGuest")["tokken"], "<absent>");
  EXPECT_EQ(storedUser(app, "user_type"), "guest");
  EXPECT_FALSE(app.app().published.ANALYSIS);
  // The id is searched for with its quotes, since a bare short one could turn up inside another
  // value, as 12 does in 3120.
  for (const std::string& trace : {member.access_token, '"' + member.user_id.text + '"', *member.nickname})
    EXPECT_THAT(everyDocument(app), Not(HasSubstr(trace)));
  EXPECT_EQ(app.app().stores.SearchManager.getInfo().history.size(), 1);
  EXPECT_TRUE(app.app().stores.AppSettingManager.getInfo().visited_home);
}

TEST(Accounts, ARefusedLoginLeadsToTheGateAndSigningInLeadsOn) {
  TestApp app;
  app.network().refuse("login", "Signed out");
  app.launch();
  // In the first pass the login is still refused, so the form's submission raises the alert that
  // the second pass takes. The second pass restores the login just before submitting and so gets
  // through.
  for (const bool isLastRefusal : {false, true}) {
    EXPECT_EQ(takeAlert(app), "Signed out");
    EXPECT_TRUE(app.sees(app.message("travel_easy")));
    EXPECT_FALSE(app.sees("menu/btn_home_b.png"));
    app.press("common/btn_close_a.png");
    EXPECT_EQ(app.alert(), app.message("app_exit"));
    app.press(app.message("no"));

    if (isLastRefusal) app.network().restore("login");
    app.press(app.message("log_in"));
    submit(app, {TestApp::member, TestApp::password}, "log_in");
  }
  expectFreshHome(app);
  EXPECT_EQ(app.ui().mc_nickname.size(), 0);
  EXPECT_EQ(storedUser(app, "nickname"), "Mina");
}

TEST(Accounts, AMemberWithoutANicknameIsAskedForOneOverTheTabs) {
  TestApp app({.locale = "ko"});
  app.launchAsMember(TestApp::memberWithoutNickname);
  EXPECT_EQ(app.topScreen(), "scenes.sc_nickname_start");
  EXPECT_EQ(app.ui().IMG_DIR, "images/KR/");

  // Puts a second screen on the home stack, underneath the nickname screen. Had the back key gone
  // there, the stack would be down to 1 and no question about leaving the app would show.
  app.ui().mc_home.go(routes::Login{});
  app.rest();
  app.pressBack();
  EXPECT_EQ(app.alert(), app.message("app_exit"));
  EXPECT_EQ(app.ui().mc_home.size(), 2) << "the back key reached a stack beneath the nickname screen";
  app.press(app.message("no"));

  // Weak references do not keep the screens alive, so they tell afterwards whether a root was
  // replaced or kept. Saving the nickname replaces the travel root, leaves the stamp root alone
  // and needs no second login.
  const Weak<SceneObject> travelRoot = *app.ui().mc_travel.top(), stampRoot = *app.ui().mc_stamp.top();
  submit(app, {"새내기"}, "submit");
  expectFreshHome(app);
  EXPECT_EQ(app.network().count("login"), 1);
  EXPECT_EQ(storedUser(app, "nickname"), "새내기");
  EXPECT_FALSE(travelRoot);
  EXPECT_TRUE(stampRoot);
  EXPECT_EQ(fieldsOnView(app), 0);
  app.selectTab(2);
  EXPECT_EQ(app.topScreen(), "scenes.sc_course");
}

TEST(Accounts, TheNicknameFieldWaitsForTheSplashButNotForTheRegions) {
  TestApp app;
  app.network().hold("login");
  app.network().hold("getRegion");
  app.launchAsMember(TestApp::memberWithoutNickname);
  app.network().release("login");
  // The login has been answered by now, yet no field may show this early. After the full rest the
  // form can be filled in, although getRegion is still held.
  app.wait(1s);
  EXPECT_EQ(fieldsOnView(app), 0);
  app.rest();

  submit(app, {"Newbie"}, "submit");
  app.network().release("getRegion");
  app.rest();
  expectFreshHome(app);
  EXPECT_EQ(app.ui().mc_stamp.size(), 1);
  EXPECT_FALSE(app.app().published.NEW_REGION_DATA.empty());
}

TEST(SoftRestart, FromEveryTabLeavesNothingOpenAndIgnoresWhatIsStillInFlight) {
  for (int tab = 1; tab <= 5; ++tab) {
    SCOPED_TRACE(tab);
    TestApp app;
    app.launchAsMember();
    Services& services = app.app();
    app.selectTab(tab);
    app.open(routes::Leave{});
    // An entry that the restart has to clear.
    services.tracking.NEAR_BY.resize(1);
    const Weak<SceneObject> screen = *services.topScreen();

    // One answer names the old identity, the other is a refusal of its token, and both come late.
    app.network().hold("login");
    app.network().hold("getRegion");
    // This request keeps a hold on the loading overlay and stays unanswered through the restart.
    // The fresh home must show no overlay all the same.
    services.RVN.login({.owner = *screen, .hold = services.LoadingLayer.hold()});
    services.RVN.logOut(
        {.owner = *screen, .onOk = [&] { services.restart.softRestart({.resetsLocalData = true}); }});
    // Asked for, like the alert and the tutorial below, while the log-out is under way, so the
    // restart finds all of them open.
    services.RVN.getRegion({.owner = *screen});
    showAlert(app.ui().root(), {.text = "Left open"});
    showTutorial(services, Tutorial::checkin);
    app.rest();
    EXPECT_FALSE(screen);
    EXPECT_TRUE(services.tracking.NEAR_BY.empty());
    for (const char* method : {"login", "getRegion"}) {
      // Answers the requests made since the restart and leaves the older ones of the same name
      // waiting.
      app.network().releaseNewest(method);
      app.rest();
    }
    expectFreshHome(app);
    EXPECT_FALSE(app.sees("Left open"));
    EXPECT_TRUE(app.ui().TutorialLayer.children().empty());

    const std::string guest = storedUser(app, "user_id");
    // Now the old answers arrive. The guest's id was noted just before, so a late login that
    // brought the member back would show as a changed id.
    for (const char* method : {"login", "getRegion"}) app.network().release(method);
    app.rest();
    expectFreshHome(app);
    EXPECT_EQ(storedUser(app, "user_id"), guest);
    EXPECT_TRUE(services.USER_INFO.isGuest());
  }
}

TEST(SoftRestart, ARefusalThatOvertakesTheRemovalsAnswerEndsTheAppOnlyIfTheRemovalFails) {
  for (const bool removed : {true, false}) {
    TestApp app;
    app.launchAsMember();
    app.open(routes::Leave{});
    if (!removed) app.network().refuse("leave", "Not now");
    app.network().hold("leave");
    app.press(app.message("title_leave"));

    app.network().refuse("viewNotice", "Signed out");
    // The refusal comes while the removal is still unanswered, so it is kept quiet: after a
    // removal a dead token is expected, and after a failed one it is shown.
    app.app().RVN.viewNotice();
    app.rest();
    EXPECT_EQ(app.alert(), "");
    app.network().release("leave");
    // One frame and not a full rest, so that the checks below catch the restart in its first
    // moments.
    app.frame();
    if (!removed) {
      EXPECT_THAT(app.alert(), HasSubstr("Signed out"));
      continue;
    }
    // The splash is still fading in, and this goes out with the dead token.
    EXPECT_FALSE(app.app().stores.myJson.getFileYn("user_data"));
    app.app().RVN.viewNotice();
    app.rest();
    expectFreshHome(app);
  }
}

TEST(SoftRestart, EndsOnTheHomeTabWhateverTheSplashWasDoing) {
  // The second restart comes after 0, 350, 700 and so on up to 2450 ms, eight moments spread over
  // the first one. It does not ask for a reset itself, so the user is a guest only if the first
  // one's reset holds.
  for (Millis delay = 0ms; delay < 2500ms; delay += 350ms) {
    SCOPED_TRACE(delay.count());
    TestApp app;
    app.launchAsMember();
    app.app().restart.softRestart({.resetsLocalData = true});
    app.wait(delay);
    app.app().restart.softRestart();
    app.rest();
    expectFreshHome(app);
    EXPECT_TRUE(app.app().USER_INFO.isGuest());
  }
}

TEST(SoftRestart, StopsTheTrackingUnlessOnlyTheLanguageChanges) {
  for (const bool stopsTracking : {true, false}) {
    TestApp app;
    app.launch();
    app.open(routes::Login{});
    app.app().tracking.banner.announce({.contentDistance = "Almost there"});
    // Holding this answer keeps the restart waiting through the six seconds in which tracking
    // requests are counted.
    app.network().hold("getPreference");
    app.app().restart.softRestart({.stopsTracking = stopsTracking});
    // Cleared after the restart has begun, so that earlier tracking requests do not count.
    app.network().clearLog();
    app.wait(6s);
    EXPECT_EQ(app.network().count("tracking") == 0, stopsTracking);

    app.network().release("getPreference");
    app.wait(3s);
    // The banner was announced before the restart and is seen after it only where the tracking
    // went on.
    EXPECT_EQ(app.sees("Almost there"), !stopsTracking);
  }
}

}  // namespace
}  // namespace rovido
