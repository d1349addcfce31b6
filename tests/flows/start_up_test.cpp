/*
 * Runs the app's start on an Android phone, an iPhone and a desktop, and checks where each answer
 * of the server leads. A start asks for the language pack, the version and the preferences, signs
 * up a guest if none is known, and logs in; getRegion marks the step to the tabs. Each test sets
 * the fake server's answers before the launch, since the launch is what uses them up. The outcomes
 * are told apart by the top screen, the alert, the splash, the calls made and whether the app has
 * ended.
 */
#include "harness/headless_phone.h"
#include "managers/published.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Cuts the log at the first getRegion, which leaves the calls up to the login. Without a
// getRegion, find gives the end and nothing is erased.
std::vector<std::string> startUpCalls(const TestApp& app) {
  std::vector<std::string> calls = app.network().methods();
  calls.erase(std::ranges::find(calls, "getRegion"), calls.end());
  return calls;
}

bool splashIsUp(const TestApp& app) { return app.sees("splash/logo_title.png"); }

TEST(StartUp, SignsUpAGuestOnceAndLogsTheSameGuestInAgain) {
  for (const Os phone : {Os::android, Os::iphone, Os::desktop}) {
    // A new app for each phone, so no stored guest carries over from the one before.
    TestApp app({.phone = phone});
    app.launch();
    EXPECT_THAT(startUpCalls(app),
                ElementsAre("getLanguagePack", "versionCheck", "getPreference", "signupGuest", "login"));
    EXPECT_EQ(app.topScreen(), "scenes.sc_home");
    EXPECT_EQ(app.ui().mc_home.size(), 1);
    EXPECT_FALSE(splashIsUp(app));
    EXPECT_EQ(app.network().count("pagead"), phone == Os::iphone ? 1 : 0);
    const Id guest = app.app().USER_INFO.user_id;

    // Leaves the second start alone in the log. The guest's id was copied above, and without a
    // signupGuest the login has to send that same id.
    app.network().clearLog();
    app.relaunch();
    app.rest();
    EXPECT_THAT(startUpCalls(app), ElementsAre("getLanguagePack", "versionCheck", "getPreference", "login"));
    EXPECT_EQ(app.network().last("login")["user_id"], guest.text);
    EXPECT_THAT(app.network().last("login")["pushID"], HasSubstr("push-"));
  }
}

// The store page that each kind of phone opens for an update.
std::vector<std::string> storePages(const TestApp& app, Os phone) {
  // The desktop has no store page: the empty list makes the comparison demand that nothing was
  // opened.
  if (phone == Os::android) return {"market://details?id=com.hln.rovido&hl=ko"};
  if (phone == Os::iphone) return {app.app().settings.appStorePage};
  return {};
}

const Os everyPhone[] = {Os::android, Os::iphone, Os::desktop};

TEST(StartUp, GoesOnBehindAnOptionalUpdate) {
  for (const Os phone : everyPhone) {
    TestApp app({.phone = phone});
    // A state of false together with a newer version makes the update optional: the home screen is
    // reached and the question lies over it.
    app.network().answer("versionCheck", Json::object({{"state", false}, {"new_version", "2.0"}}));
    app.launch();
    EXPECT_EQ(app.topScreen(), "scenes.sc_home");
    // Where no position has come yet, the home screen's warning lies over the question.
    if (app.alert() == app.message("rovido_function_use_gps_on")) app.press("OK");
    EXPECT_THAT(app.alert(), HasSubstr("2.0"));
    app.press("OK");
    EXPECT_EQ(app.phone().openedUrls, storePages(app, phone));
    EXPECT_FALSE(app.hasEnded());
  }
}

TEST(StartUp, StopsAtAForcedUpdate) {
  for (const Os phone : everyPhone) {
    for (const std::string button : {"OK", "NO"}) {
      TestApp app({.phone = phone});
      app.network().answer("versionCheck",
                           Json::object({{"state", "importance_update"}, {"new_version", "3.1"}}));
      app.launch();
      EXPECT_THAT(app.alert(), HasSubstr("3.1"));
      app.press(button);
      // OK opens the store and leaves the app waiting, NO ends it. In both cases the start goes no
      // further than versionCheck, so getPreference is not called and the splash stays.
      EXPECT_EQ(app.hasEnded(), button == "NO");
      EXPECT_EQ(app.phone().openedUrls, button == "OK" ? storePages(app, phone) : std::vector<std::string>());
      EXPECT_EQ(app.network().count("getPreference"), 0);
      EXPECT_TRUE(splashIsUp(app));
    }
  }
}

TEST(StartUp, EndsTheAppAfterAFailedCall) {
  // The login is not among these steps; its refusal leads to the gate and has its own test. The
  // failed method must be the last in the log, which shows that no later step was begun.
  for (const Os phone : everyPhone) {
    for (const char* method :
         {"getLanguagePack", "versionCheck", "getPreference", "signupGuest", "getRegion"}) {
      TestApp app({.phone = phone});
      app.network().fail(method);
      app.launch();
      EXPECT_THAT(app.alert(), HasSubstr(app.message("net_error"))) << method;
      EXPECT_EQ(app.network().methods().back(), method);
      app.press("OK");
      EXPECT_TRUE(app.hasEnded()) << method;
    }
  }
}

TEST(StartUp, ARefusedLoginOpensTheGateInsteadOfTheTabs) {
  for (const Os phone : everyPhone) {
    TestApp app({.phone = phone});
    app.network().refuse("login", "Signed out");
    app.launch();
    EXPECT_EQ(app.alert(), "Signed out");
    EXPECT_EQ(app.topScreen(), "scenes.sc_login");
    // The login screen lies on the nickname stack. The tabs' stacks stay empty and no regions are
    // loaded, although the menu already exists.
    EXPECT_EQ(app.ui().currentScene, &app.ui().mc_nickname);
    EXPECT_TRUE(app.ui().MENU);
    EXPECT_FALSE(splashIsUp(app));
    EXPECT_EQ(app.network().count("getRegion"), 0);
    EXPECT_TRUE(app.app().published.NEW_REGION_DATA.empty());
    for (const SceneStack* stack : {&app.ui().mc_travel, &app.ui().mc_stamp, &app.ui().mc_mypage})
      EXPECT_EQ(stack->size(), 0);
    app.press(app.message("complete"));
    EXPECT_FALSE(app.hasEnded());
  }
}

TEST(StartUp, ShowsTheMaintenancePage) {
  for (const Os phone : everyPhone) {
    TestApp app({.phone = phone});
    // The reply is given as whole text because server_down stands beside the response, not inside
    // it. The title is picked by language, here the entry for US.
    app.network().replace(
        "getPreference",
        R"({"server_down":true,"response":{"server_state_info":{"server_down_title":{"US":"Back at six"}}}})");
    app.launch();
    EXPECT_TRUE(app.sees("Back at six"));
    EXPECT_EQ(app.network().count("signupGuest"), 0);
    // The button that merely closes the alert after a refused login ends the app here.
    app.press(app.message("complete"));
    EXPECT_TRUE(app.hasEnded());
  }
}

TEST(StartUp, OpensTheTabsBeneathTheNicknameScreenOfAMemberWithoutOne) {
  for (const Os phone : everyPhone) {
    TestApp app({.phone = phone});
    app.launchAsMember(TestApp::memberWithoutNickname);
    EXPECT_EQ(app.topScreen(), "scenes.sc_nickname_start");
    // Both tabs are loaded already, so they are ready beneath the nickname screen.
    EXPECT_EQ(app.ui().mc_home.size(), 1);
    EXPECT_EQ(app.ui().mc_mypage.size(), 1);
    EXPECT_FALSE(splashIsUp(app));
    EXPECT_FALSE(app.hasEnded());
  }
}

}  // namespace
}  // namespace rovido
