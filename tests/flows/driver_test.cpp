// The driver's commands as someone who checks a server of their own uses them: on the sample server in
// process, on one behind a socket of its own, and on a chat relay of their own.
#include "harness/commands.h"
#include "harness/headless_phone.h"
#include "sample-server/chat_listener.h"
#include "support/outside_server.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr auto livechatParams =
    R"({"content_id": "moon-gate-house", "live_chat_info": {"channel_info": {"id": "moon-gate-live"}, )"
    R"("previous_chat": []}})";

class Driving : public testing::Test {
 protected:
  std::string run(const std::string& line) { return harness::runCommand(app, line); }

  // The course tab, whose first card opens a course through getCourseDetail.
  void launchOnCourses() {
    app.launch();
    app.selectTab(2);
    app.network().clearLog();
  }
  void tapFirstCourse() { run("tap A Day in Royal Seoul"); }

  Millis now() const { return app.phone().clock.now(); }

  test::OutsideServer server;
  TestApp app{{.server = server.address()}};
};

TEST_F(Driving, HoldsAnAnswerOfAnOutsideServerUntilItIsReleased) {
  launchOnCourses();
  run("hold getCourseDetail");
  tapFirstCourse();
  run("settle");
  run("wait 3000");
  EXPECT_EQ(server.received("getCourseDetail"), 1);
  EXPECT_TRUE(app.isLoading());
  EXPECT_EQ(app.topScreen(), "scenes.sc_course");

  run("release getCourseDetail");
  run("settle");
  EXPECT_EQ(app.topScreen(), "scenes.sc_course_detail");
  EXPECT_TRUE(app.sees("From the throne hall to the market, on foot"));
}

TEST_F(Driving, ASlowServerLeavesTheClockRunningAndSettleWaitsForIt) {
  launchOnCourses();
  server.stall("getCourseDetail");
  tapFirstCourse();
  const Millis tapped = now();
  run("wait 300");
  EXPECT_GE(now() - tapped, 300ms);
  EXPECT_THAT(app.network().awaited(), testing::Contains("getCourseDetail"));
  EXPECT_TRUE(app.isLoading());

  server.answerStalled();
  run("settle");
  EXPECT_EQ(app.topScreen(), "scenes.sc_course_detail");
  EXPECT_FALSE(app.isLoading());
}

TEST_F(Driving, OpensAnyScreenByItsModuleNameWithItsParams) {
  app.launch();
  run(R"(open scenes.sc_info_detail {"title": "Opening hours"})");
  run("settle");
  EXPECT_EQ(app.topScreen(), "scenes.sc_info_detail");
  EXPECT_TRUE(app.sees("Opening hours"));
  EXPECT_TRUE(app.sees("-"));  // the detail that the screen shows when it is given none

  run(R"(open scenes.sc_content_detail {"info": {"id": "elsewhere", "title": "A Place of One's Own"}})");
  run("settle");
  EXPECT_EQ(app.topScreen(), "scenes.sc_content_detail");
  EXPECT_TRUE(app.sees("A Place of One's Own"));

  const std::pair<const char*, const char*> refusals[] = {
      {"open scenes.sc_nowhere {}", "there is no screen scenes.sc_nowhere"},
      {"open scenes.sc_info_detail [1]", "the params of scenes.sc_info_detail as a JSON object"},
      {"open", "a screen's module name"},
  };
  for (const auto& [line, refusal] : refusals) {
    EXPECT_THAT([&] { run(line); }, testing::ThrowsMessage<harness::DriverError>(
                                        testing::AllOf(HasSubstr(refusal), Not(HasSubstr("\n")))))
        << line;
  }
  EXPECT_EQ(app.topScreen(), "scenes.sc_content_detail");
}

TEST_F(Driving, TypesItsArgumentExactlyAndClearsTheField) {
  app.launch();
  app.press("btn_search_a.png");
  app.tap(Point{160, 35});
  run("type  two spaces ahead, one behind ");
  EXPECT_EQ(app.phone().widgets.focused()->text, " two spaces ahead, one behind ");
  run("type  ");
  EXPECT_EQ(app.phone().widgets.focused()->text, " two spaces ahead, one behind  ");
  run("clear");
  EXPECT_EQ(app.phone().widgets.focused()->text, "");
  EXPECT_THAT(harness::commandHelp(), HasSubstr("leading and trailing spaces included"));
}

// Without the server, so that nothing but the app's own requests leave the machine.
class DrivingTheSampleServer : public testing::Test {
 protected:
  std::string run(const std::string& line) { return harness::runCommand(app, line); }

  TestApp app;
};

TEST_F(DrivingTheSampleServer, RequestsListEveryPageThatAWebViewLoadsShownOrHidden) {
  app.launch();
  run("requests");
  run(R"(open scenes.sc_webview {"url": "https://example.com/guide", "title": "Guide"})");
  run("settle");
  EXPECT_THAT(run("requests"), HasSubstr("web https://example.com/guide\n"));

  const auto hidden = app.phone().widgets.newWebView();
  hidden->request("https://example.com/hidden");
  hidden->request("tel:0212345678");
  EXPECT_EQ(run("requests"), "web https://example.com/hidden\n");

  // The Android part's own web view.
  run(R"(open scenes.sc_map_travel_etc {"id": "bukchon", "title": "Bukchon", "lat": 37.58, "lon": 126.98})");
  run("settle");
  EXPECT_THAT(run("requests"),
              HasSubstr("/admin_new/map_rovido_travel.html?id=bukchon&lat=37.58&lng=126.98\n"));
}

TEST_F(DrivingTheSampleServer, RequestsListWhatTheAppWritesOnASocketInItsPlace) {
  app.launch();
  run("requests");
  run(R"(open scenes.sc_webview {"url": "https://example.com/guide", "title": "Guide"})");
  run("settle");
  run("back");
  run("settle");
  run(std::string("open scenes.sc_livechat ") + livechatParams);
  run("settle");
  run("back");
  run("settle");
  app.selectTab(2);

  const std::string listed = run("requests");
  const size_t page = listed.find("web https://example.com/guide\n");
  const size_t socket =
      listed.find("\nsocket sample.test:1337 \"__SUBSCRIBE__moon-gate-live__ENDSUBSCRIBE____JSON__START__{");
  const size_t courses = listed.find("\ngetCourseList ");
  ASSERT_NE(socket, std::string::npos) << listed;
  EXPECT_LT(page, socket);
  EXPECT_LT(socket, courses);
  // One line for all that went on the connection with nothing between, as a JSON string.
  const std::string line = listed.substr(socket + 1, listed.find('\n', socket + 1) - socket);
  EXPECT_THAT(line, HasSubstr(R"(\"type\":\"data\")"));
  EXPECT_THAT(line, testing::EndsWith("__RESUME____ENDRESUME__\"\n"));
  // Leaving the room suspends it, on a line of its own after the requests that came between.
  const size_t suspend = listed.find("\nsocket sample.test:1337 \"__SUSPEND____ENDSUSPEND__\"\n");
  EXPECT_LT(socket, suspend);
  EXPECT_LT(suspend, courses);
  EXPECT_EQ(run("requests"), "");
}

TEST_F(DrivingTheSampleServer, StartsTheClockOnTheDayOfItsDate) {
  TestApp later({.date = DateTime{2027, 1, 15}});
  later.launch();
  const DateTime today = later.phone().clock.localTime();
  EXPECT_EQ(std::tuple(today.year, today.month, today.day, today.hour), std::tuple(2027, 1, 15, 12));
  // The sample server counts from the phone's day too.
  later.selectTab(2);
  later.press("Lantern Weekend");
  later.press("Jinju Lantern Festival");
  EXPECT_TRUE(later.sees("2027.01.27 ~ 2027.02.09"));
}

// A relay of one's own: the sample server's, on a port of its own in this process, beside the sample server
// that answers the requests.
class DrivingARelayOfOnesOwn : public testing::Test {
 protected:
  std::string run(const std::string& line) { return harness::runCommand(app, line); }

  sample::ChatRelay relay;
  sample::ChatListener listener{relay, 0};
  const std::string address = "127.0.0.1:" + std::to_string(listener.port());
  TestApp app{{.chatRelayHost = "127.0.0.1", .chatRelayPort = listener.port()}};
};

TEST_F(DrivingARelayOfOnesOwn, ARoomTalksToItOverTcpAndSettleWaitsForWhatItHears) {
  app.launchAsMember();
  run("requests");
  run(std::string("open scenes.sc_livechat ") + livechatParams);
  run("settle");
  EXPECT_THAT(app.phone().sockets.attempts(), ElementsAre(address));
  EXPECT_EQ(app.phone().sockets.openConnections(), 1u);

  app.press("livechat/btn_submit_a.png");
  app.type("Open tonight?");
  app.press("livechat/btn_submit_icon.png");
  run("settle");
  // The relay gives it back to its sender, stamped.
  EXPECT_TRUE(app.sees("Open tonight?")) << testing::PrintToString(app.texts());

  const std::string listed = run("requests");
  EXPECT_THAT(listed, HasSubstr("\nsocket " + address + " \"__SUBSCRIBE__moon-gate-live__ENDSUBSCRIBE__"));
  EXPECT_THAT(listed, HasSubstr(R"(\"message\":\"Open tonight?\",)"));
  EXPECT_EQ(run("requests"), "");

  run("back");
  run("settle");
  EXPECT_EQ(app.phone().sockets.openConnections(), 0u);
  EXPECT_THAT(run("requests"), HasSubstr("socket " + address + " \"__SUSPEND____ENDSUSPEND__\"\n"));
}

// Both work on either server: on the one in process through the same transport as on a real one.
class DrivingEither : public testing::TestWithParam<bool> {
 protected:
  std::string run(const std::string& line) { return harness::runCommand(app, line); }
  int reached() {
    return GetParam() ? server.received("getCourseDetail") : app.network().count("getCourseDetail");
  }

  test::OutsideServer server;
  TestApp app{{.server = GetParam() ? server.address() : ""}};
};

TEST_P(DrivingEither, DelaysAMethodsAnswersOnTheVirtualClock) {
  app.launch();
  app.selectTab(2);
  run("delay getCourseDetail 2000");
  run("tap A Day in Royal Seoul");
  run("wait 1500");
  EXPECT_EQ(app.topScreen(), "scenes.sc_course");
  EXPECT_TRUE(app.isLoading());
  run("wait 1000");
  run("settle");
  EXPECT_EQ(app.topScreen(), "scenes.sc_course_detail");

  run("delay getCourseDetail 0");
  app.pressBack();
  run("tap A Day in Royal Seoul");
  run("wait 500");
  EXPECT_EQ(app.topScreen(), "scenes.sc_course_detail");
}

TEST_P(DrivingEither, FailsOnlyTheNextCallAndKeepsItFromTheServer) {
  app.launch();
  app.selectTab(2);
  run("fail getCourseDetail 503");
  run("tap A Day in Royal Seoul");
  run("settle");
  EXPECT_THAT(app.alert(), HasSubstr(app.message("net_error")));
  EXPECT_EQ(reached(), GetParam() ? 0 : 1);  // the log has it, the server does not

  run("tap " + app.phone().widgets.topAlert()->options.buttons.front());
  ASSERT_TRUE(app.hasEnded());
  app.relaunch();
  app.rest();
  app.selectTab(2);
  run("tap A Day in Royal Seoul");
  run("settle");
  EXPECT_EQ(app.topScreen(), "scenes.sc_course_detail");
}

INSTANTIATE_TEST_SUITE_P(Server, DrivingEither, testing::Bool(),
                         [](const auto& info) { return info.param ? "Outside" : "InProcess"; });

}  // namespace
}  // namespace rovido
