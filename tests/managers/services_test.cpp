// The small app-wide services: unread badges, analytics, system and key events, the tendency ranking.
#include "harness/headless_phone.h"
#include "managers/event_manager.h"
#include "managers/published.h"
#include "managers/runtime_manager.h"
#include "managers/unconfirm_manager.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Badge = UnconfirmManager::Badge;

// Two views of the same counters are compared: the badges reported through the callbacks, gathered
// in `marked`, and the icon that the app itself draws on its tab.
class Badges : public testing::Test {
 protected:
  Badges() {
    app.launch();
    // Set after launch(), so `marked` holds what is reported from here on.
    unconfirm.setBadge = {app, [this](Badge badge) { marked.insert(badge); }};
    unconfirm.unBadge = {app, [this](Badge badge) { marked.erase(badge); }};
  }

  void serverCounts(int alram, int notice, int checkin = 0) {
    const Json counters = Json::object({{"alram", alram}, {"notice", notice}, {"checkin", checkin}});
    app.network().answer("getUnconfirmed", Json::object({{"unconfirm_info", counters}}));
  }
  // Tells whether `done` ran.
  bool refresh() {
    bool done = false;
    // The callback writes to a local, so rest() has to let the request finish before this returns.
    unconfirm.refresh({app, [&done] { done = true; }});
    app.rest();
    return done;
  }
  bool tabIsMarked() const { return app.sees("mypage/icon_bedge.png"); }

  TestApp app;
  UnconfirmManager& unconfirm = app.app().unconfirm;
  std::set<Badge> marked;
};

TEST_F(Badges, FollowTheCounters) {
  // The rows run in this order on one app, so a row also checks that the badge of the row before
  // is taken away: the second has to drop notice as well as add alram. The check-in count of 4
  // never earns a badge, as the last row shows.
  const std::tuple<int, int, std::set<Badge>> cases[] = {
      {0, 3, {Badge::notice}}, {2, 0, {Badge::alram}}, {1, 1, {Badge::alram, Badge::notice}}, {0, 0, {}}};
  for (const auto& [alram, notice, expected] : cases) {
    serverCounts(alram, notice, 4);
    EXPECT_TRUE(refresh());
    EXPECT_EQ(marked, expected);
    EXPECT_EQ(tabIsMarked(), !expected.empty());
  }
}

TEST_F(Badges, AreRefreshedOnResumeAndSurviveAFailureInSilence) {
  // Suspend and resume alone have to mark the tab here; the loop below relies on that mark.
  serverCounts(2, 0);
  app.suspend();
  app.resume();
  app.rest();

  // The last brace closes the object that the prefixes below open. The counts are zero, so taking
  // one of these answers at its word would clear the tab. They fail by status 500, by an error
  // flag, by having no flag at all and by not being JSON.
  const std::string none = R"("response":{"unconfirm_info":{"alram":0,"notice":0}}})";
  const std::pair<std::string, int> failures[] = {{R"({"error":false,)" + none, 500},
                                                  {R"({"error":true,)" + none, 200},
                                                  {"{" + none, 200},
                                                  {"<html>", 200}};
  for (const auto& [body, status] : failures) {
    app.network().replace("getUnconfirmed", body, status);
    EXPECT_FALSE(refresh()) << body;
    EXPECT_TRUE(tabIsMarked());
    EXPECT_THAT(app.alert(), IsEmpty());
  }
}

TEST(Analytics, ReportsEachOpeningOfAScreenButNoReturnToIt) {
  TestApp app;
  launchOnBlankScreen(app);
  // The request is made to fail so that the last line can show that a lost report raises no alert.
  app.network().fail("collect");
  app.open(BlankRoute{});
  app.pressBack();
  const DeviceInfo& device = app.phone().device.info();
  ASSERT_EQ(app.network().count("collect"), 1);
  const HttpRequest hit = app.network().last("collect").request;
  EXPECT_EQ(hit.method, HttpRequest::Method::POST);
  EXPECT_EQ(hit.url, "http://sample.test/collect?v=1&tid=UA-00000000-1&cid=" + device.deviceID +
                         "&t=screenview&cd=blank&an=rovido&av=" + device.appVersion +
                         "&aid=biz.rovido&aiid=com.android.vending");
  EXPECT_THAT(app.alert(), IsEmpty());
}

TEST(Analytics, PingsWithTheVendorIdOfAnIphoneWithoutAnAdvertisingId) {
  TestApp app({.phone = Os::iphone});
  // Starting the app is enough to bring out the ping; no screen is opened by the test.
  app.start();
  const DeviceInfo& device = app.phone().device.info();
  EXPECT_EQ(
      app.network().last("pagead").request.url,
      "http://sample.test/pagead/conversion/000000000/?label=rovidoSample-labelA&rdid=" + device.vendorId +
          "&bundleid=com.hln.rovido&idtype=idfa&lat=1&sdkversion=hln-sdk-i-" + device.appVersion);
}

TEST(Events, TakeOnlyTheBackKeysReleaseAndNotOnAnIphone) {
  for (const Os phone : {Os::android, Os::iphone, Os::desktop}) {
    TestApp app({.phone = phone});
    EventManager& events = app.app().events;
    // An empty KeyEvent is the release of the back key, and the result tells whether the handler
    // took it. It is taken even before launch, when there is no stack to go back in.
    EXPECT_EQ(events.keyEventHandler({}), phone != Os::iphone) << "before there is a stack";
    launchOnBlankScreen(app);
    EXPECT_FALSE(events.keyEventHandler({.phase = KeyEvent::Phase::down}));
    EXPECT_FALSE(events.keyEventHandler({.key = KeyEvent::Key::other}));
    if (phone == Os::desktop) app.press("OK");  // it has no GPS, and says so
    // The desktop goes back by the button on the screen. Two screens are open before this, and one
    // is left wherever going back works.
    phone == Os::desktop ? app.press("tmp/btn_back.png") : app.pressBack();
    EXPECT_EQ(app.ui().mc_home.size(), phone == Os::iphone ? 2 : 1);
  }
}

TEST(Events, SwallowTheBackKeyDuringAMoveAndUnderTheLoadingOverlay) {
  TestApp app;
  launchOnBlankScreen(app);
  // go() only begins the move, so the key arrives in the middle of it; it is reported as taken and
  // yet goes nowhere.
  app.app().go(BlankRoute{});
  EXPECT_TRUE(app.app().events.keyEventHandler({}));
  app.rest();
  const Hold loading = app.app().LoadingLayer.hold();
  app.pressBack();
  // Two screens from the launch and the one just opened: neither back key removed any.
  EXPECT_EQ(app.ui().mc_home.size(), 3);
}

// There is one place for a child listener. Adding takes it over, and removing with an old ticket
// changes nothing. After the newest is removed the replaced one doesn't return, or the last
// suspend would reach its FAIL().
TEST(Events, ReachTheNewestChildListenerUntilItIsRemoved) {
  using enum SystemEvent::Type;
  TestApp app;
  app.launch();
  std::vector<SystemEvent::Type> heard;
  EventManager& events = app.app().events;
  const auto replaced =
      events.addChildEventListener({app, [](const SystemEvent&) { FAIL() << "it was replaced"; }});
  const auto newest =
      events.addChildEventListener({app, [&](const SystemEvent& event) { heard.push_back(event.type); }});
  app.suspend();
  events.removeChildEventListener(replaced);  // leaves the one that took its place
  app.resume();
  app.phone().device.openAppUrl("rovido://pay_result");
  events.removeChildEventListener(newest);
  app.suspend();
  EXPECT_THAT(heard, ElementsAre(applicationSuspend, applicationResume, applicationOpen));
}

TEST(Runtime, RunsCallbacksInOrderUntilTheyExpireOrLoseTheirOwner) {
  RuntimeManager runtime;
  Scope lasting, passing;
  std::string ran;
  // Declared ahead of the callbacks, which capture them by reference and read them when they run.
  RuntimeManager::Ticket first{}, second{};
  first = runtime.eventUpdate(lasting, [&] {
    ran += 'a';
    runtime.expire(first);
    runtime.expire(second);
    runtime.eventUpdate(lasting, [&] { ran += 'd'; });
  });
  second = runtime.eventUpdate(lasting, [&] { ran += 'b'; });
  runtime.eventUpdate(passing, [&] { ran += 'c'; });

  // The first callback expires itself and the second while the frame is under way, so b is skipped
  // although it was due. What it adds waits for the next frame, so d is missing here, while c
  // still runs.
  runtime.runFrame(16ms);
  EXPECT_EQ(ran, "ac");
  // Renewing the scope ends what was registered under it, so c doesn't run again.
  passing.renew();
  runtime.runFrame(32ms);
  EXPECT_EQ(ran, "acd");
}

// Categories count from 1, and of equal scores the earlier wins. In {5, 9, 2, 9, 1, 0} the nines
// stand at 2 and 4. In {7, 1, 1, 1, 1, 8} the best is 6 and the next 1, given as (1, 6). In {0, 0,
// 4} category 3 is best and the tie of zeros goes to 1.
TEST(CalcAnalisys, GivesTheTwoBestCategoriesSmallerFirst) {
  EXPECT_EQ(calcAnalisys({5, 9, 2, 9, 1, 0}), std::pair(2, 4));
  EXPECT_EQ(calcAnalisys({7, 1, 1, 1, 1, 8}), std::pair(1, 6));
  EXPECT_EQ(calcAnalisys({3, 3, 3, 3, 3, 3}), std::pair(1, 2));
  EXPECT_EQ(calcAnalisys({0, 0, 4}), std::pair(1, 3)) << "a short list from the server";
}

}  // namespace
}  // namespace rovido
