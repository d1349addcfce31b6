/*
 * Moves a simulated phone around Seoul and checks what the position reports bring: a banner for a
 * place nearby and a popup for a check-in. The server's answer to a report starts either one;
 * popups queue behind each other, a banner waits for them, and the screen on top may forbid
 * either. Most of the tests therefore go by time, setting an answer, letting the next report fetch
 * it, and then waiting a measured while. The later ones cover native widgets, which lie over drawn
 * ones, and what a restart keeps or drops.
 */
#include "harness/headless_phone.h"
#include "managers/restart.h"
#include "managers/tracking_manager.h"
#include "routes/account.h"
#include "routes/content.h"
#include "routes/pages.h"
#include "routes/review.h"
#include "routes/search.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"
#include "ui/native_displays.h"

namespace rovido {
namespace {

using testing::IsEmpty;

// nearPalace lies 0.0046 degrees of latitude south of the palace, about 511 m, and the banner's
// text is checked against that figure.
constexpr Position palace{37.5796, 126.977}, nearPalace{37.575, 126.977};
constexpr Position tower{37.5512, 126.9882}, nearTower{37.5512, 126.984};
constexpr Position shrine{37.5746, 126.9941};

class Tracking : public testing::Test {
 protected:
  Tracking() {
    // Switched on so that the tests can count announcements by their vibrations.
    app.app().stores.APP_SETTING.is_vibrate = true;
    // These routes open as blank screens here but keep their paths and parameters, which the tests
    // read to see what was opened and with which data.
    standInFor<BlankRoute, routes::ContentDetail, routes::WriteReview, routes::StampDetail,
               routes::SearchEngine>(app);
  }

  // Runs frame by frame until the count of reports grows. The cap of 310 frames makes a stopped
  // tracker fail the assertion instead of hanging the test, and the extra frame at the end gives
  // the answer time to be handled.
  void nextReport() {
    const size_t before = reports();
    for (int frame = 0; frame < 310 && reports() == before; ++frame) app.frame();
    ASSERT_GT(reports(), before);
    app.frame();
  }
  // Lets the next report's answer play out, but no banner time out.
  void goTo(Position position) {
    app.moveTo(position);
    nextReport();
    app.wait(2s);
  }
  // The next answer names one content, where the phone is, whatever `distance` says.
  void answerNear(const std::string& title, double distance = 100, bool checkedIn = false) {
    const Position at = app.phone().device.position();
    // The title serves as the id too, so a new title counts as a new place. In the answer mapy is
    // the latitude and mapx the longitude.
    const Json content = Json::object(
        {{"id", title}, {"title", title}, {"mapy", at.lat}, {"mapx", at.lon}, {"distance", distance}});
    app.network().answer("tracking",
                         Json::object({{"near_content", Json::array({content})},
                                       {"new_general_activate", checkedIn ? Json("c1") : Json(false)},
                                       {"possibility_content", content}}));
    nextReport();
    // Later reports get an empty answer; otherwise each one would bring the same place or check-in
    // again.
    app.network().answer("tracking", Json::object({}));
  }
  void answerCheckIn(const std::string& title) { answerNear(title, 0, true); }
  SceneObject& openScreenThatPermits(PermitAlarm permit) {
    app.app().go(BlankRoute{});
    // Set right after go, when the new screen is already on top, and before any frame runs, so the
    // tracker meets the permit from the start.
    top().permitAlarm = permit;
    app.wait(500ms);
    return top();
  }
  void closeScreen() {
    app.ui().currentScene->backScene();
    app.wait(2s);
  }

  TrackingManager& tracking() const { return app.app().tracking; }
  SceneObject& top() const { return *app.ui().currentScene->top(); }
  size_t reports() const { return app.network().count("tracking"); }
  bool seesPopup() const { return app.sees(app.message("checkin_complete")); }
  // With no title this finds any banner that gives metres. One in kilometres reads " km to " and
  // does not match, which is why the wording test looks for " to Place" instead.
  bool seesBanner(const std::string& title = "") const { return app.sees(" m to " + title); }
  // A native field on the screen on top, under where the banner comes down.
  TextField& addField(const std::string& placeholder) {
    auto& field = top().add<TextField>(Size{200, 30}, FieldOptions{.placeholder = placeholder});
    addNativeDisplay(field.setPosition({160, 25}));
    return field;
  }

  TestApp app;
};

TEST_F(Tracking, ReportsEveryFiveSecondsWhileStartedAndLocationIsOn) {
  // Clears the log first, so each call counts its own 15 seconds: at one report every five seconds
  // that makes three.
  const auto reportsIn15s = [&] {
    app.network().clearLog();
    app.wait(15s);
    return reports();
  };
  EXPECT_EQ(reportsIn15s(), 0);
  app.launch();
  EXPECT_EQ(reportsIn15s(), 3);
  EXPECT_EQ(app.network().last("tracking")["lat"], "37.5665");
  EXPECT_EQ(tracking().NEAR_BY.at(0).id.text, "gyeongbokgung");
  EXPECT_FALSE(seesBanner()) << "it is over a kilometre away";

  app.setLocationOn(false);
  EXPECT_EQ(reportsIn15s(), 0);
  // The places already found are kept while the location is off; just the reports stop.
  EXPECT_FALSE(tracking().NEAR_BY.empty());
  app.setLocationOn(true);
  tracking().pause();
  EXPECT_EQ(reportsIn15s(), 0);
  // Changing tabs sets a paused tracker going again.
  app.selectTab(2);
  app.selectTab(1);
  EXPECT_EQ(reportsIn15s(), 3);
}

TEST_F(Tracking, AnnouncesAPlaceOnceUntilAnotherHasBeenTheNearest) {
  app.launch();
  goTo(nearPalace);
  EXPECT_TRUE(app.sees("511 m to Gyeongbokgung Palace"));
  // goTo has already let two seconds pass, so the banner is still up after seven seconds and gone
  // after eight.
  app.wait(5s);
  EXPECT_TRUE(seesBanner());
  app.wait(1s);
  EXPECT_FALSE(seesBanner());
  // The palace is still the last place announced, so a new report there stays silent. The tower
  // has to be the nearest in between before the palace counts again.
  goTo(nearPalace);
  EXPECT_FALSE(seesBanner());

  goTo(nearTower);
  EXPECT_TRUE(seesBanner("Namsan Seoul Tower"));
  goTo(nearPalace);
  EXPECT_FALSE(seesBanner("Namsan Seoul Tower"));
  // Palace, tower and palace again, one vibration each.
  EXPECT_EQ(app.phone().vibrations, 3);

  app.press("m to Gyeongbokgung");
  ASSERT_EQ(app.topScreen(), routes::ContentDetail::path);
  EXPECT_EQ(app.ui().mc_home.getParam<routes::ContentDetail>()->info.id.text, "gyeongbokgung");
  EXPECT_FALSE(seesBanner());
  EXPECT_FALSE(app.isLoading());
}

TEST_F(Tracking, WordsTheBannerFromTheServersDistance) {
  app.launch();
  app.network().clearLog();
  app.app().stores.APP_SETTING.is_vibrate = false;
  // Under a kilometre the metres are rounded, 12.5 to 13. From there on it is kilometres with at
  // most one decimal: 1000 gives "1 km" without a ".0", and 1250 gives "1.3 km".
  const std::pair<double, std::string> cases[] = {{12.5, "13 m"}, {1000, "1 km"}, {1250, "1.3 km"}};
  for (const auto& [metres, words] : cases) {
    const std::string title = "Place " + toText(metres);
    answerNear(title, metres);
    app.wait(1s);
    EXPECT_EQ(app.find(" to Place").value().label, words + " to " + title);
    app.tap("btn_close_c.png");
    app.wait(600ms);
    EXPECT_FALSE(app.sees(" to Place"));
  }
  EXPECT_EQ(app.phone().vibrations, 0);
  // The close button lies on the banner, and pressing it must not count as a press on the banner,
  // which would open the place.
  EXPECT_EQ(app.network().count("getContentDetail"), 0);
}

TEST_F(Tracking, ChecksAGuestInOnceAndSendsEitherButtonToTheGate) {
  app.launch();
  const std::pair<Position, std::string> cases[] = {{palace, "go_ to_stamptour"},
                                                    {tower, "popup_checkin_write_review_button_label"}};
  for (const auto& [place, button] : cases) {
    goTo(place);
    // The palace belongs to a tour that can be started and the tower does not, so the message and
    // the tour button are expected for the palace alone.
    EXPECT_EQ(app.sees(app.message("stamp_possible_message")), place == palace);
    EXPECT_EQ(app.sees(app.message("go_ to_stamptour")), place == palace);
    app.press(app.message(button));
    EXPECT_EQ(app.topScreen(), routes::Login::path);
    app.pressBack();
    goTo(place);
    EXPECT_FALSE(seesPopup());
    // The popup takes the back key while it shows; a count of zero means it has left no handler on
    // the screen beneath.
    EXPECT_EQ(top().backActionCount(), 0);
  }
}

TEST_F(Tracking, StampsAMembersTourAndTiesTheReviewToTheCheckIn) {
  app.launchAsMember();
  int refreshes = 0;
  tracking().CERTIFICATION_CALLBACK.listen(app, [&] { ++refreshes; });
  goTo(shrine);
  EXPECT_TRUE(app.sees("checkin/stamp.png"));
  EXPECT_FALSE(app.sees(app.message("go_ to_stamptour")));
  // One more report after the stamp: the listeners must have been told once, not once per report.
  nextReport();
  EXPECT_EQ(refreshes, 1);

  app.press(app.message("popup_checkin_write_review_button_label"));
  const auto* wizard = app.ui().mc_home.getParam<routes::WriteReview>();
  ASSERT_TRUE(wizard);
  // The review gets both the place and the id of this check-in, which is what ties the two
  // together.
  EXPECT_EQ(wizard->travel_info.id.text, "jongmyo");
  EXPECT_THAT(wizard->activate_id.text, testing::StartsWith("checkin"));
}

TEST_F(Tracking, OpensTheTourThatAMemberMayStart) {
  app.launch();
  // Launched as a guest and then turned into an email user in memory, which gives a member without
  // runs, so the palace tour can still be started.
  app.app().USER_INFO.user_type = "email";
  goTo(palace);
  // Holding the answer makes the moment in between visible: the popup is gone at once, while the
  // tour is still loading.
  app.network().hold("getStampDetail");
  app.tap(app.message("go_ to_stamptour"));
  EXPECT_FALSE(seesPopup());
  EXPECT_TRUE(app.isLoading());
  app.network().release("getStampDetail");
  app.rest();
  ASSERT_EQ(app.topScreen(), routes::StampDetail::path);
  EXPECT_EQ(app.ui().mc_home.getParam<routes::StampDetail>()->info.id.text, "seoul-stamps");
}

TEST_F(Tracking, SendsTheBannerOffForAPopupAndHoldsTheNextOneBack) {
  app.launch();
  answerNear("Mill");
  answerCheckIn("First stop");
  app.wait(200ms);
  EXPECT_FALSE(seesPopup()) << "not before the banner has left";
  app.wait(2s);
  EXPECT_TRUE(seesPopup());

  answerCheckIn("Second stop");
  answerNear("Well");
  // Far longer than a banner lasts: the popup has no time limit, and both the second popup and the
  // banner wait behind it.
  app.wait(20s);
  EXPECT_TRUE(app.sees("First stop"));
  app.press("btn_close_c.png");
  EXPECT_TRUE(app.sees("Second stop"));
  EXPECT_FALSE(seesBanner());
  app.back();
  app.wait(2s);
  EXPECT_FALSE(seesPopup());
  EXPECT_TRUE(seesBanner("Well"));
  app.rest();
  EXPECT_FALSE(seesBanner());
  // Mill, First stop, Second stop and Well make four. A Mill announced again after the popups
  // would have made it five.
  EXPECT_EQ(app.phone().vibrations, 4) << "the first banner was dropped";
  EXPECT_THAT(app.alert(), IsEmpty());
}

TEST_F(Tracking, MakesWayForAScreenThatForbidsItAndComesBack) {
  app.launch();
  SceneObject& home = top();
  answerNear("Mill");
  // In the permit, pop stands for the check-in popup and push for the banner. With both forbidden
  // the banner is put away, not dropped, and returns when the screen closes.
  openScreenThatPermits({.pop = false, .push = false});
  EXPECT_FALSE(seesBanner());
  closeScreen();
  EXPECT_TRUE(seesBanner("Mill"));

  answerCheckIn("First stop");
  answerCheckIn("Second stop");
  openScreenThatPermits({.pop = false, .push = true});
  EXPECT_FALSE(seesPopup());
  // A popup that is put away must also give up the back key of the screen it was shown on.
  EXPECT_EQ(home.backActionCount(), 0);
  answerNear("Well");
  app.wait(1s);
  EXPECT_TRUE(seesBanner("Well")) << "popups that cannot show hold no banner back";
  closeScreen();
  EXPECT_TRUE(app.sees("First stop"));
  EXPECT_FALSE(seesBanner());
}

TEST_F(Tracking, DoesNotBringBackAPopupThatWasClosing) {
  app.launch();
  answerCheckIn("First stop");
  app.rest();
  // Begins the closing and lets no time pass before the next screen opens, so that screen meets a
  // popup on its way out. Such a popup is finished, and not one to bring back.
  app.back();
  openScreenThatPermits({.pop = false, .push = false});
  closeScreen();
  EXPECT_FALSE(seesPopup());
}

TEST_F(Tracking, KeepsTheBackKeyWhenAScreenOpensBeneathThePopup) {
  app.launch();
  answerCheckIn("First stop");
  app.open(BlankRoute{});
  // The first back closes the popup and leaves the new screen, though that opened after it; the
  // second back closes the screen.
  app.pressBack();
  EXPECT_FALSE(seesPopup());
  EXPECT_EQ(app.topScreen(), BlankRoute::path);
  app.pressBack();
  EXPECT_EQ(top().backActionCount(), 0);
}

TEST_F(Tracking, StaysOffTheStartUpsNicknameScreen) {
  standInFor<routes::NicknameStart>(app);
  app.launchAsMember(TestApp::memberWithoutNickname);
  // The blank screen gets its permit by hand, before the phone moves to a place that would bring a
  // popup.
  app.ui().mc_nickname.top()->permitAlarm = {.pop = false, .push = false};
  goTo(tower);
  EXPECT_FALSE(seesPopup());
  // The check-in is not lost; its popup waits in the queue.
  EXPECT_EQ(tracking().popup.queue.length(), 1);
}

TEST_F(Tracking, HidesAWebPageUnderThePopupUntilTheUserIsBackOnIt) {
  const std::string url = "https://example.com/";
  app.launch();
  app.open(routes::Webview{.url = url, .title = "Terms"});
  answerNear("Mill");
  app.wait(1s);
  EXPECT_TRUE(app.sees(url));
  answerCheckIn("First stop");
  app.rest();
  EXPECT_FALSE(app.sees(url));
  EXPECT_FALSE(app.sees("Terms")) << "the backdrop is opaque";

  app.tap(app.message("popup_checkin_write_review_button_label"));
  // Caught in mid-transition: the popup is leaving, but the web page must stay hidden until the
  // review screen has been closed again.
  app.wait(100ms);
  EXPECT_FALSE(app.sees(url)) << "it would lie over the screen that slides in";
  app.rest();
  app.pressBack();
  EXPECT_TRUE(app.sees(url));
}

// Of the screen that opened meanwhile too, and never one that its screen had hidden itself.
TEST_F(Tracking, ThePopupCoversTheNativeWidgetsOfTheScreenOnTopAndGivesBackWhatItHid) {
  app.launch();
  app.open(BlankRoute{});
  addField("Name");
  // Hidden by its own screen, so the popup must not show it when it gives back the others.
  addField("Hidden").setVisible(false);
  answerCheckIn("First stop");
  app.rest();
  EXPECT_FALSE(app.sees("Name"));

  app.open(BlankRoute{});
  // Added while the popup is already up; within one frame it has to be hidden too.
  addField("Comment");
  app.frame();
  EXPECT_FALSE(app.sees("Comment"));
  EXPECT_TRUE(seesPopup());
  app.pressBack();
  EXPECT_FALSE(seesPopup());
  EXPECT_TRUE(app.sees("Comment"));
  // Name belongs to the lower screen and reappears when that screen is on top again.
  closeScreen();
  EXPECT_TRUE(app.sees("Name"));
  EXPECT_FALSE(app.sees("Hidden"));
}

TEST_F(Tracking, TheBannerCoversOnlyTheSearchField) {
  app.launch();
  app.open(BlankRoute{});
  addField("Name");
  answerNear("Mill");
  app.wait(1s);
  EXPECT_TRUE(seesBanner("Mill"));
  EXPECT_TRUE(app.sees("Name"));

  // The search screen opens while the banner is up, so its field must be hidden late. It comes
  // back both when the banner times out and, further down, when it is closed by its button.
  app.app().go(routes::SearchEngine{});
  addField("Keyword");
  app.wait(500ms);
  EXPECT_TRUE(seesBanner("Mill"));
  EXPECT_FALSE(app.sees("Keyword"));
  app.rest();
  EXPECT_FALSE(seesBanner());
  EXPECT_TRUE(app.sees("Keyword"));

  answerNear("Well");
  app.wait(1s);
  EXPECT_FALSE(app.sees("Keyword"));
  app.tap("btn_close_c.png");
  app.rest();
  EXPECT_TRUE(app.sees("Keyword"));
}

TEST_F(Tracking, LeavesNothingOfThePreviousUserAfterARestart) {
  app.launch();
  answerCheckIn("First stop");
  answerCheckIn("Second stop");
  answerNear("Well");
  // The report is counted as sent while its answer is held, so the answer arrives after the
  // restart, when it belongs to the user before.
  app.network().hold("tracking");
  answerCheckIn("Still on its way");

  app.app().restart.softRestart({.resetsLocalData = true});
  app.rest();
  app.network().release("tracking");
  nextReport();
  app.rest();
  EXPECT_FALSE(seesPopup());
  // Vibration comes with showing: the second popup, the banner and the late check-in were still
  // waiting, and none of them may appear for the new user.
  EXPECT_EQ(app.phone().vibrations, 1) << "only for the first popup";
}

TEST_F(Tracking, KeepsItsPopupsThroughAChangeOfLanguage) {
  app.launch();
  answerCheckIn("First stop");
  answerCheckIn("Second stop");
  // With the tracking left running, both the popup on show and the one queued behind it outlive
  // the restart.
  app.app().restart.softRestart({.stopsTracking = false});
  app.rest();
  EXPECT_TRUE(app.sees("First stop"));
  app.pressBack();
  EXPECT_TRUE(app.sees("Second stop"));
}

TEST_F(Tracking, EndsWhenTheServerGoesDown) {
  const std::string url = "https://example.com/";
  app.launch();
  app.open(routes::Webview{.url = url, .title = "Terms"});
  answerCheckIn("First stop");
  app.network().replace("tracking", R"({"server_down":true})");
  nextReport();
  // Cleared after the report that brought the news, so the 15 seconds below must add none.
  app.network().clearLog();
  app.wait(15s);
  EXPECT_EQ(reports(), 0);
  EXPECT_FALSE(tracking().popup.isShowing());
  EXPECT_FALSE(app.sees(url)) << "the web page would lie over the maintenance page";
}

TEST_F(Tracking, QueuesASamplePopupFromTheDebugButton) {
  app.launch();
  tracking().testAlarm();
  app.network().clearLog();
  app.press("POP");
  app.wait(5s);
  EXPECT_TRUE(app.sees(app.message("go_ to_stamptour")));
  // The sample comes from the button, without a position report.
  EXPECT_EQ(reports(), 0);
}

TEST(FakeCertification, ChecksInFromAfarInTestBuildsOnly) {
  for (const bool IS_TEST : {false, true}) {
    // IS_TEST is given when the app is built, so each round needs its own app and the test does
    // without the fixture. The phone itself stays away from the tower.
    TestApp app({.IS_TEST = IS_TEST});
    app.launch();
    app.app().tracking.fakeCertification(tower);
    app.rest();
    EXPECT_EQ(app.sees(app.message("checkin_complete")), IS_TEST);
  }
}

}  // namespace
}  // namespace rovido
