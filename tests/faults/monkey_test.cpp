// The monkey itself: it must notice what it looks for, and repeat what it did.
#include "harness/monkey.h"

#include "api/rovido_network.h"
#include "harness/commands.h"
#include "harness/headless_phone.h"
#include "harness/invariants.h"
#include "managers/chat_rooms.h"
#include "managers/event_manager.h"
#include "managers/live_chat.h"
#include "managers/payment_road.h"
#include "platform/files.h"
#include "routes/account.h"
#include "routes/chat.h"
#include "support/outside_server.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each run gets a driver of its own, so nothing carries over from the run before. The final tree
// is added to the report, so two runs that tell the same story but leave different screens open do
// not pass as equal.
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
  // Without a second seed, a monkey that ignored its seed would pass the check above.
  EXPECT_NE(run(8), first);
}

TEST(Monkey, RunsAgainstAServerOfOnesOwn) {
  test::OutsideServer server;
  TestApp app({.server = server.address()});
  app.launch();
  // The second number is the count of events, which the report repeats as "150 events".
  EXPECT_THAT(harness::runCommand(app, "monkey 5 150 member"), HasSubstr("150 events"));
}

// Each invariant is broken by itself and mended before the next, so that a message can only come
// from the fault just made. The last fault, a home stack without scenes, is not mended and
// therefore has to stay last.
TEST(Monkey, NoticesEachBrokenInvariant) {
  TestApp app;
  app.launch();
  app.open(routes::Signin{});
  SceneObject& screen = *app.app().topScreen();
  {
    // The hold lasts until the closing brace. The fault is there before the run begins, so the
    // error must name step 0 and not a later event.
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
  // The empty answer proves that the hold, the back-key action, the touch cover and the hidden
  // displays have all been undone.
  EXPECT_EQ(brokenAtRest(app), "");

  app.ui().mc_home.allRemoveScene();
  EXPECT_THAT(brokenAtRest(app), HasSubstr("no screen"));
}

// Answers that come after a run go by whatever tampered with them before it, and never by the monkey.
TEST(Monkey, LeavesNoHookBehindWhenItEnds) {
  TestApp app;
  app.launch();
  int tampered = 0;
  app.network().tamper = [&tampered](const harness::LoggedRequest&, RequestEvent&) {
    ++tampered;
    return 0ms;
  };
  // A run without events and a hostile run of one event: the hook has to survive both.
  for (const char* line : {"monkey 1 0", "monkey 1 1 hostile"}) {
    SCOPED_TRACE(line);
    harness::runCommand(app, line);
    // Requests made during the run do not count. Only those of the screen opened next do, so a
    // hook that the monkey replaced or cleared would leave the count at zero.
    tampered = 0;
    harness::runCommand(app, "open scenes.sc_accommodation {}");
    app.rest();
    EXPECT_EQ(app.topScreen(), "scenes.sc_accommodation");
    EXPECT_GT(tampered, 0);
  }
}

// An owner with nothing of its own, for listeners and requests that belong to no screen.
struct Stranger final : Owner {};

TEST(Monkey, ReportsTheScreensThatTheAppOpensThatItNeverReached) {
  TestApp app;
  app.launch();
  const std::string report = runMonkey(app, {.seed = 2, .count = 30});
  EXPECT_THAT(report, testing::ContainsRegex("reached [0-9]+ of the 71 screens that the app opens"));
  // Gives the report's line that begins with the text, or an empty string. The search includes the
  // line break before it, so the report's very first line is never found. In "\nab\n" the break is
  // at 0 and the next at 3, which gives 3 - 0 - 1 = 2 characters, "ab".
  const auto line = [&report](const std::string& start) {
    const size_t at = report.find("\n" + start);
    return at == std::string::npos ? "" : report.substr(at + 1, report.find('\n', at + 1) - at - 1);
  };
  EXPECT_THAT(line("never reached:"), HasSubstr(" scenes.sc_leave"));
  EXPECT_THAT(line("never reached:"), Not(HasSubstr("scenes.sc_livechat")));
  // The spaces on both sides keep a longer scene name that merely begins the same from matching.
  // This screen is listed here and therefore must not be listed as never reached.
  EXPECT_THAT(line("opened by nothing in the app:"), HasSubstr(" scenes.sc_livechat "));
}

// A listener left by a road, or a road whose listener another has replaced.
TEST(Monkey, NoticesAPaymentListenerOrBillingFlagThatOutlivesItsRoad) {
  TestApp app({.phone = Os::android});
  app.launchAsMember();
  harness::RoadWatch watch(app);
  EXPECT_EQ(watch.broken(), "");
  Stranger stranger;
  EventManager& events = app.app().events;
  // No road is open at this point, so a payment listener has nothing to belong to. Once it is
  // removed the watch is content again.
  const EventManager::ChildListener left =
      events.addChildEventListener({stranger, [](const SystemEvent&) {}});
  EXPECT_EQ(watch.broken(), "a payment listener outlives its road");
  events.removeChildEventListener(left);
  EXPECT_EQ(watch.broken(), "");

  app.network().answer("bill",
                       Json::object({{"sale_info", Json::object({{"id", "sale-1"}, {"is_pre", "N"}})}}));
  app.app().paymentRoad.bill({"sale-1"}, {.custom_name = "Mina", .custom_tel = "010-1"}, {});
  app.rest();
  ASSERT_TRUE(app.app().paymentRoad.isBilling());
  EXPECT_EQ(watch.broken(), "") << "the road is open while its page is";
  // This listener takes the place of the road's own while isBilling() is still true. That is why
  // the same call as above now yields the message about the flag and not the one about the
  // listener.
  events.addChildEventListener({stranger, [](const SystemEvent&) {}});
  EXPECT_EQ(watch.broken(), "the billing flag outlives its road");
}

TEST(Monkey, NoticesASocketThatOutlivesItsRoom) {
  TestApp app;
  app.launch();
  harness::RoadWatch watch(app);
  app.open(routes::LivechatOld{.room_info = {"lobby"}});
  app.rest();
  // Without a connection to begin with, the zero after the back key would prove nothing.
  ASSERT_GT(app.phone().sockets.openConnections(), 0u);
  EXPECT_EQ(watch.broken(), "");
  app.pressBack();
  EXPECT_EQ(app.phone().sockets.openConnections(), 0u) << "the room takes its socket with it";
  EXPECT_EQ(watch.broken(), "");

  Services& services = app.app();
  // These rooms are built directly from the services, with no chat screen around them, so the
  // socket they open has no room on view to close it.
  ChatRooms outside({services.phone.sockets, services.phone.clock, services.runtime, [](std::string_view) {}},
                    chatRelay(services.settings), services.USER_INFO);
  outside.enterChatRoom("lobby");
  app.rest();
  EXPECT_EQ(watch.broken(), "a socket outlives its room");
}

// The server takes both uploads: the second must not carry the first one's photo.
TEST(Monkey, NoticesADraftPhotoSentTwice) {
  TestApp app;
  app.launchAsMember();
  harness::RoadWatch watch(app);
  app.phone().files.write({Folder::documents, "draft-1.jpg"}, "\xff\xd8 one photo \xff\xd9");
  app.phone().files.write({Folder::documents, "draft-2.jpg"}, "\xff\xd8 another \xff\xd9");
  const auto upload = [&app](const std::string& photo) {
    // The caller lives until the end of the lambda, and the rest below lets the answer arrive
    // before that.
    Stranger caller;
    app.app().RVN.uploadReview({"moon-gate-house"}, {}, 5, "A quiet house by the gate.", {{photo}},
                               {caller, [](const RequestEvent&) {}});
    app.rest();
  };
  app.network().answer("uploadReview", Json::object({{"upload_info", Json::object({{"id", "review-9"}})}}));
  upload("draft-1.jpg");
  // Two uploads with a different draft each are in order. Only the third, which repeats
  // draft-1.jpg, is a fault.
  upload("draft-2.jpg");
  EXPECT_EQ(watch.broken(), "");
  upload("draft-1.jpg");
  EXPECT_EQ(watch.broken(), "a draft photo is sent twice, the second time by uploadReview");
}

}  // namespace
}  // namespace rovido
