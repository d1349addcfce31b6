#include "harness/headless_phone.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> startUpCalls(const TestApp& app) {
  std::vector<std::string> calls = app.network().methods();
  calls.erase(std::ranges::find(calls, "getRegion"), calls.end());
  return calls;
}

bool splashIsUp(const TestApp& app) { return app.sees("splash/logo_title.png"); }

TEST(StartUp, SignsUpAGuestOnceAndLogsTheSameGuestInAgain) {
  for (const Os phone : {Os::android, Os::iphone, Os::desktop}) {
    TestApp app({.phone = phone});
    app.launch();
    EXPECT_THAT(startUpCalls(app),
                ElementsAre("getLanguagePack", "versionCheck", "getPreference", "signupGuest", "login"));
    EXPECT_EQ(app.topScreen(), "scenes.sc_home");
    EXPECT_EQ(app.ui().mc_home.size(), 1);
    EXPECT_FALSE(splashIsUp(app));
    EXPECT_EQ(app.network().count("pagead"), phone == Os::iphone ? 1 : 0);
    const Id guest = app.app().USER_INFO.user_id;

    app.network().clearLog();
    app.relaunch();
    app.rest();
    EXPECT_THAT(startUpCalls(app), ElementsAre("getLanguagePack", "versionCheck", "getPreference", "login"));
    EXPECT_EQ(app.network().last("login")["user_id"], guest.text);
    EXPECT_THAT(app.network().last("login")["pushID"], HasSubstr("push-"));
  }
}

TEST(StartUp, GoesOnBehindAnOptionalUpdate) {
  TestApp app;
  app.network().answer("versionCheck", Json::object({{"state", false}, {"new_version", "2.0"}}));
  app.launch();
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
  app.press("OK");
  EXPECT_THAT(app.phone().openedUrls, ElementsAre("market://details?id=com.hln.rovido&hl=ko"));
  EXPECT_FALSE(app.hasEnded());
}

TEST(StartUp, StopsAtAForcedUpdate) {
  for (const std::string button : {"OK", "NO"}) {
    TestApp app;
    app.network().answer("versionCheck", Json::object({{"state", "importance_update"}}));
    app.launch();
    app.press(button);
    EXPECT_EQ(app.hasEnded(), button == "NO");
    EXPECT_EQ(app.phone().openedUrls.size(), button == "OK" ? 1 : 0);
    EXPECT_EQ(app.network().count("getPreference"), 0);
    EXPECT_TRUE(splashIsUp(app));
  }
}

TEST(StartUp, EndsTheAppAfterAFailedCall) {
  for (const char* method :
       {"getLanguagePack", "versionCheck", "getPreference", "signupGuest", "getRegion"}) {
    TestApp app;
    app.network().fail(method);
    app.launch();
    EXPECT_THAT(app.alert(), HasSubstr(app.message("net_error"))) << method;
    EXPECT_EQ(app.network().methods().back(), method);
    app.press("OK");
    EXPECT_TRUE(app.hasEnded()) << method;
  }
}

TEST(StartUp, ShowsTheMaintenancePage) {
  TestApp app;
  app.network().replace(
      "getPreference",
      R"({"server_down":true,"response":{"server_state_info":{"server_down_title":{"US":"Back at six"}}}})");
  app.launch();
  EXPECT_TRUE(app.sees("Back at six"));
  app.press(app.message("complete"));
  EXPECT_TRUE(app.hasEnded());
}

}  // namespace
}  // namespace rovido
