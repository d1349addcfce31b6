/*
 * Drives the app for tests, with rest() after each step so that the next one meets a settled
 * screen and an app that never settles fails the test.
 */
#include "support/test_app.h"

#include "base/screen.h"

namespace rovido {

TestApp::~TestApp() {
  EXPECT_THAT(missing(), testing::IsEmpty()) << "pictures or message keys that do not exist";
}

void TestApp::launch() {
  Stores& stores = app().stores;
  // Set and saved before start(), so that the tutorials count as seen.
  stores.APP_SETTING.visited_home = stores.APP_SETTING.visited_stamp = true;
  stores.AppSettingManager.save();
  start();
  rest();
}

void TestApp::launchAsMember(const std::string& email) {
  const auto remember = [this](const Identity& identity) {
    app().USER_INFO = {
        .user_id = identity.user_id, .access_token = identity.access_token, .user_type = identity.user_type};
  };
  app().RVN.signin(email, password, {.owner = *this, .onOk = remember});
  // The sign-in's answer must have filled USER_INFO before launch() starts the app.
  rest();
  network().clearLog();
  launch();
}

void TestApp::press(const std::string& target) {
  tap(target);
  rest();
}

void TestApp::pressBack() {
  back();
  rest();
}

void TestApp::selectTab(int number) {
  // Numbers start at 1: tab 3 lies at 80 + 120 * 2 = 320 across.
  tap(Point{80_w + 120_w * (number - 1), screen().h - 50_h});
  rest();
}

void TestApp::rest() { EXPECT_TRUE(settle()) << "the app did not come to rest on\n" << tree(); }

}  // namespace rovido
