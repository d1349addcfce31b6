// The monkey itself: it must notice what it looks for, and repeat what it did.
#include "harness/monkey.h"

#include "harness/commands.h"
#include "harness/invariants.h"
#include "routes/account.h"
#include "support/outside_server.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::HasSubstr;

TEST(Monkey, RepeatsARunFromItsSeed) {
  const auto run = [](uint64_t seed) {
    harness::Driver driver;
    driver.start();
    const std::string report =
        runMonkey(driver, {.seed = seed, .count = 200, .member = true, .hostile = true});
    return report + driver.tree();
  };
  const std::string first = run(7);
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

TEST(Monkey, RunsAgainstAServerOfOnesOwn) {
  test::OutsideServer server;
  TestApp app({.server = server.address()});
  app.launch();
  EXPECT_THAT(harness::runCommand(app, "monkey 5 150 member"), HasSubstr("150 events"));
}

TEST(Monkey, NoticesEachBrokenInvariant) {
  TestApp app;
  app.launch();
  app.open(routes::Signin{});
  SceneObject& screen = *app.app().topScreen();
  {
    const Hold hold = app.app().LoadingLayer.hold();
    EXPECT_THAT([&] { runMonkey(app, {.seed = 3}); }, testing::ThrowsMessage<harness::DriverError>(
                                                          HasSubstr("seed 3, step 0: the loading overlay")));
  }
  {
    const BackKeyAction action = screen.addBackKeyAction([] {});
    EXPECT_THAT(brokenAtRest(app), HasSubstr("back-key action"));
  }
  app.ui().showTouchAvoid();
  EXPECT_THAT(brokenAtRest(app), HasSubstr("pageMoveState"));
  app.ui().hideTouchAvoid();

  screen.allNativeDisplayHide();
  EXPECT_THAT(brokenAtRest(app), HasSubstr("stays hidden"));
  screen.allNativeDisplayShow();
  EXPECT_EQ(brokenAtRest(app), "");

  app.ui().mc_home.allRemoveScene();
  EXPECT_THAT(brokenAtRest(app), HasSubstr("no screen"));
}

}  // namespace
}  // namespace rovido
