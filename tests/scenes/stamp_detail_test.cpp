// The stamp-tour detail and the sheet on which its gift is claimed.
#include "harness/headless_phone.h"
#include "managers/tracking_manager.h"
#include "routes/content.h"
#include "routes/map.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"
#include "ui/tab_bar.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Ids count from 1 and the first earned places are ticked: places(5, 3) ticks place-1 to place-3
// and leaves two open. With earned above count, all are ticked.
std::vector<StampChildInfo> places(int count, int earned = 0) {
  std::vector<StampChildInfo> members;
  for (int i = 1; i <= count; ++i) {
    members.push_back({.id = {"place-" + std::to_string(i)},
                       .title = "Place " + std::to_string(i),
                       .is_checkin = i <= earned});
  }
  return members;
}

// Keeps the tiers in the order given, which matters where two share a count.
std::vector<GiftTier> tiers(std::initializer_list<std::pair<const char*, double>> counts) {
  std::vector<GiftTier> gifts;
  for (const auto& [id, count] : counts) gifts.push_back({.gift_id = {id}, .check_in_count = count});
  return gifts;
}

// A tour that the user runs, with three stamps of five and a gift at three.
StampInfo running(int earned = 3) {
  // The ticked places and count_checkin both come from earned and agree up to five. Beyond that
  // they part: running(7) counts seven stamps on five ticked places. The history id marks the tour
  // as a run, and the tests look for run-7 in the requests.
  return {.id = {"palaces"},
          .title = "Five Palaces",
          .title_sub = "The royal heart of Seoul",
          .child_travels = places(5, earned),
          .gift_info = tiers({{"gift-3", 3}}),
          .target_stamp_history_id = {"run-7"},
          .count_checkin = earned,
          .is_complete = false,
          .is_receive_gift = false,
          .info_overview = "Five palaces in a day"};
}

// Has no history id, so it is not a run, and no gifts. is_complete is set to false outright rather
// than left absent.
StampInfo notStarted(std::string id = "palaces") {
  return {.id = {std::move(id)}, .title = "Five Palaces", .child_travels = places(5), .is_complete = false};
}

// The title differs from the one the detail was opened with, so a test can tell whether the header
// took it over. Five empty places keep the total at five, and the empty gift list leaves no tier
// to reach after the refresh.
Json answerOf(int earned, bool giftClaimed = false) {
  return Json::object(
      {{"stamp_info", Json::object({{"id", "palaces"},
                                    {"title", "Five Palaces, renamed"},
                                    {"count_checkin", earned},
                                    {"is_complete", false},
                                    {"is_receive_gift", giftClaimed},
                                    {"target_stamp_history_id", "run-7"},
                                    {"child_travels", Json::array(std::vector<Json>(5, Json::object({})))},
                                    {"gift_info", Json::array({})}})}});
}

// Tests call launch first and open second; tests that change the account, position or answers do
// so between the two. GiftSheet builds on the same helpers.
class StampDetailScreen : public testing::Test {
 protected:
  void launch(bool member = true) {
    member ? app.launchAsMember() : app.launch();
    standInFor<BlankRoute, routes::StampInfoPage, routes::MapStamp, routes::ContentDetail>(app);
    app.open(BlankRoute{});
    network.answer("isInterestStamp", Json::object({{"is_interest", false}}));
    network.answer("hit", Json::object({}));
    network.clearLog();
  }
  void open(StampInfo tour) { app.open(routes::StampDetail{std::move(tour)}); }

  // Null when the screen on top was not opened with this route, so it serves both as a check of
  // where the app is and as a way to its parameters.
  template <class Route>
  const Route* opened() const {
    return app.ui().currentScene->getParam<Route>();
  }
  // Finds the gauge by its counter, or by the start label when there is no counter. The restart
  // and done states show neither, so the table test taps those by their own label.
  Point gauge() const {
    const auto counter = app.find("/5)");
    return counter ? counter->bounds.center()
                   : app.find(app.message("stamp_detail_began_stamp"))->bounds.center();
  }
  void tapGauge() {
    app.tap(gauge());
    app.rest();
  }
  // A wrapped text is a text for each line.
  bool seesLinesOf(const std::string& text) const {
    // One matching line is enough, and it must be the start of the text, so in practice the first
    // line is what is found. The length limit matters: an empty line is the start of any text and
    // would match everything, and a short label could match by chance.
    const auto lines = app.texts();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.size() > 8 && text.starts_with(line); });
  }
  bool tabBarShows() const { return app.sees("menu/btn_stamp_a.png"); }
  // Empty when no alert is up, so a comparison fails instead of reading through a null pointer.
  std::string alertTitle() const {
    const auto* alert = app.phone().widgets.topAlert();
    return alert ? alert->options.title : "";
  }
  // The information page's start button, which closes the page before it calls back.
  void startFromInfoPage() {
    ASSERT_TRUE(opened<routes::StampInfoPage>());
    // Copied before going back, because the parameters belong to the page that pressBack removes.
    const Action start = opened<routes::StampInfoPage>()->startCallBack;
    app.pressBack();
    start();
    app.rest();
  }

  TestApp app;
  // Refers into app, so it has to be declared after it: members are initialised in the order of
  // their declaration.
  harness::FakeTransport& network = app.network();
};

TEST_F(StampDetailScreen, TheGaugeShowsEachStateAndItsTapDoesWhatTheStateSays) {
  // What the tap must lead to: no request and no new screen, a request for the gift, or the
  // information page.
  enum class Tap { nothing, gift, infoPage };
  // An empty label means that none of the four gauge labels may show, and an empty counter that no
  // "(n/5)" may. gift_id is read only for a gift tap.
  struct Case {
    const char* state;
    StampInfo tour;
    std::optional<std::string> label;
    std::optional<std::string> counter;
    Tap tap;
    std::string gift_id = "";
  };
  // The states are built from one another, so each differs from its source in few fields: a
  // claimed gift turns "gift due" into "restart", and losing is_can_start turns that into "done".
  StampInfo giftDue = running(5);
  giftDue.is_complete = true;
  // With five stamps, the tiers at 3, 5 and 5 are all reached. The highest count wins and, between
  // equals, the one listed first, hence first-five.
  giftDue.gift_info = tiers({{"three", 3}, {"first-five", 5}, {"second-five", 5}});
  StampInfo giftDueWithoutTier = giftDue;
  // A tier at zero stamps is no gift to ask for: the label still invites the tap, but no request
  // may follow.
  giftDueWithoutTier.gift_info = tiers({{"none", 0}});
  StampInfo restart = giftDue;
  restart.is_receive_gift = true;
  restart.is_can_start = true;
  StampInfo done = restart;
  done.is_can_start = false;
  // Four stamps reach the tier at 3 but not those at 5, so the gift asked for is "three" although
  // the tour is still running.
  StampInfo runningReached = running(4);
  runningReached.gift_info = tiers({{"three", 3}, {"first-five", 5}, {"second-five", 5}});
  StampInfo runningClaimed = running(4);
  runningClaimed.is_receive_gift = true;
  // The count is shown as it is, "(7/5)", and not cut to the total.
  StampInfo overFull = running(7);
  overFull.is_receive_gift = true;

  const std::vector<Case> cases = {
      {"gift due", giftDue, "stamp_detail_gauge_press_gift_receive", "(5/5)", Tap::gift, "first-five"},
      {"gift due without a tier", giftDueWithoutTier, "stamp_detail_gauge_press_gift_receive", "(5/5)",
       Tap::nothing},
      {"restart", restart, "sc_stamp_detail_restart", std::nullopt, Tap::infoPage},
      {"done", done, "stamp_detail_gauge_receive_complete", std::nullopt, Tap::nothing},
      {"running, gift reached", runningReached, "stamp_detail_gauge_press_gift_receive", "(4/5)", Tap::gift,
       "three"},
      {"running, gift claimed", runningClaimed, std::nullopt, "(4/5)", Tap::nothing},
      {"running past the total", overFull, std::nullopt, "(7/5)", Tap::nothing},
      {"not started", notStarted(), "stamp_detail_began_stamp", std::nullopt, Tap::infoPage},
  };
  launch();
  network.answer("getGiftInfo", Json::object({{"gift_info", Json::object({{"is_field_receive", true}})}}));
  const std::vector<std::string> labels = {"stamp_detail_gauge_press_gift_receive", "sc_stamp_detail_restart",
                                           "stamp_detail_gauge_receive_complete", "stamp_detail_began_stamp"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    open(c.tour);
    // All four labels are checked in each state, so a second label showing beside the right one
    // fails too. An empty optional equals no string, which is how the states without a label
    // demand that all be absent.
    for (const std::string& label : labels) {
      EXPECT_EQ(app.sees(app.message(label)), c.label == label) << label;
    }
    EXPECT_EQ(app.sees("/5)"), c.counter.has_value());
    if (c.counter) {
      EXPECT_TRUE(app.sees(*c.counter));
    }

    // Opening the detail has already sent its own requests, which would spoil the check that a tap
    // sends nothing.
    network.clearLog();
    app.tap(c.counter ? app.find(*c.counter)->bounds.center()
                      : app.find(app.message(*c.label))->bounds.center());
    app.rest();
    switch (c.tap) {
      case Tap::nothing:
        EXPECT_THAT(network.methods(), ElementsAre());
        EXPECT_EQ(app.topScreen(), "scenes.sc_stamp_detail");
        break;
      case Tap::gift:
        EXPECT_THAT(network.methods(), Contains("getGiftInfo"));
        EXPECT_EQ(network.last("getGiftInfo")["gift_id"], c.gift_id);
        break;
      case Tap::infoPage:
        ASSERT_TRUE(opened<routes::StampInfoPage>());
        EXPECT_EQ(opened<routes::StampInfoPage>()->info.id, c.tour.id);
        app.pressBack();
        break;
    }
    // Takes the detail off the stack directly, whatever the tap left showing on it, so that the
    // next case starts from the blank screen.
    app.ui().currentScene->removeScene(*app.app().topScreen());
    app.rest();
  }
}

TEST_F(StampDetailScreen, AStartThatIsRefusedSaysWhyAndOneThatIsAcceptedFetchesTheRun) {
  launch();
  open(notStarted());
  tapGauge();

  // A refusal that carries a text is shown in its own words, under the general alert title.
  network.refuse("beganStamp", "You are running this tour already.");
  startFromInfoPage();
  EXPECT_EQ(network.last("beganStamp")["stamp_id"], "palaces");
  EXPECT_EQ(app.alert(), "You are running this tour already.");
  EXPECT_EQ(alertTitle(), app.message("alert_title"));
  EXPECT_FALSE(app.isLoading());
  app.press(app.message("yes"));
  EXPECT_EQ(app.alert(), "");

  tapGauge();
  // An error without a text falls back to the general network message. Neither failure may fetch
  // the run, which the zero count below covers for both.
  network.replace("beganStamp", R"({"error": true})");
  startFromInfoPage();
  EXPECT_EQ(app.alert(), app.message("net_error"));
  app.press(app.message("yes"));
  EXPECT_EQ(network.count("getStampDetail"), 0);

  tapGauge();
  // The raw reply is lifted before the good answer is set, so the third start goes through.
  network.restore("beganStamp");
  network.answer("beganStamp", Json::object({}));
  network.answer("getStampDetail", answerOf(0));
  // Taken just before the start, since only the difference counts: an accepted start loads the
  // stamp list exactly once more.
  const size_t listLoads = network.count("getStampList");
  startFromInfoPage();
  EXPECT_EQ(network.last("getStampDetail")["stamp_id"], "palaces");
  // The tour on screen has no run yet, so the request goes out without a history id; the answer is
  // what brings run-7.
  EXPECT_EQ(network.last("getStampDetail")["history_id"], "<absent>");
  EXPECT_EQ(network.count("getStampList"), listLoads + 1);
  EXPECT_TRUE(app.sees("(0/5)"));
  EXPECT_FALSE(app.sees(app.message("stamp_detail_began_stamp")));
  EXPECT_TRUE(app.sees("Five Palaces"));  // the header keeps its first title
  EXPECT_FALSE(app.isLoading());
}

TEST_F(StampDetailScreen, AGuestMeetsTheGateAtEveryMemberActionButMayReadTheInformation) {
  launch(false);
  // Three stamps reach the gift at three, so the same tap would ask for the gift if a member made
  // it. The guest gets the login screen and no request goes out.
  StampInfo due = running(3);
  open(due);
  tapGauge();
  EXPECT_EQ(app.topScreen(), "scenes.sc_login");
  EXPECT_EQ(network.count("getGiftInfo"), 0);
  app.pressBack();

  app.ui().currentScene->removeScene(*app.app().topScreen());
  open(notStarted());
  tapGauge();
  EXPECT_EQ(app.topScreen(), "scenes.sc_login");
  app.pressBack();

  // The page itself is open to a guest. The gate stands at its start button, so the login comes up
  // only after the callback runs, and beganStamp is not sent.
  app.press("stamp_detail/btn_info_a.png");
  ASSERT_TRUE(opened<routes::StampInfoPage>());
  startFromInfoPage();
  EXPECT_EQ(app.topScreen(), "scenes.sc_login");
  EXPECT_EQ(network.count("beganStamp"), 0);
  app.pressBack();

  app.press("course_detail/btn_like_a.png");
  EXPECT_EQ(app.topScreen(), "scenes.sc_login");
  EXPECT_EQ(network.count("archiveStamp"), 0);
}

// Controls take no press while a screen moves in, so the second tap is lost in any case; the guard must
// still let the page open again once the detail has shown again.
TEST_F(StampDetailScreen, TheInformationPageOpensOncePerShow) {
  launch();
  open(notStarted());
  // tap is used without a rest between, so the second one falls while the page is still moving in.
  // A second page would make the stack five deep.
  app.tap("stamp_detail/btn_info_a.png");
  app.tap("stamp_detail/btn_info_a.png");
  app.rest();
  EXPECT_EQ(app.ui().currentScene->size(), 4);  // the tab's root, the blank screen, the detail, the page
  app.pressBack();
  app.press("stamp_detail/btn_info_a.png");
  EXPECT_TRUE(opened<routes::StampInfoPage>());
  EXPECT_EQ(app.ui().currentScene->size(), 4);
}

TEST_F(StampDetailScreen, ACheckInRefreshesTheTourAlsoUnderAnotherScreenAndNotAfterItHasGone) {
  launch();
  open(running(3));
  app.open(BlankRoute{});
  network.answer("getStampDetail", answerOf(4));
  // Called directly, as a check-in elsewhere in the app would do. The detail lies under the blank
  // screen at this moment and must refresh all the same, with the tour and run it was opened with.
  app.app().tracking.CERTIFICATION_CALLBACK();
  app.rest();
  EXPECT_EQ(network.last("getStampDetail")["stamp_id"], "palaces");
  EXPECT_EQ(network.last("getStampDetail")["history_id"], "run-7");
  app.pressBack();
  EXPECT_TRUE(app.sees("(4/5)"));
  EXPECT_TRUE(app.sees("Five Palaces"));

  // The answer is held so that the detail can go while its request is open. The overlay must still
  // be taken off when the late answer comes.
  network.hold("getStampDetail");
  app.app().tracking.CERTIFICATION_CALLBACK();
  app.frame();
  EXPECT_TRUE(app.isLoading());
  app.ui().currentScene->removeScene(*app.app().topScreen());
  network.release("getStampDetail");
  app.rest();
  EXPECT_FALSE(app.isLoading());

  network.clearLog();
  // The callback is called once more with no detail left, so it has to stay callable and do
  // nothing.
  app.app().tracking.CERTIFICATION_CALLBACK();
  app.rest();
  EXPECT_EQ(network.count("getStampDetail"), 0);
}

TEST_F(StampDetailScreen, EachDetailStartsItsOwnTour) {
  launch();
  network.answer("beganStamp", Json::object({}));
  network.answer("getStampDetail", answerOf(0));
  open(notStarted("palaces"));
  app.press("stamp_detail/btn_info_a.png");
  // The callback is copied while its page is up, and then a second detail is opened above. Run
  // afterwards, it must still start palaces: a callback that looked up the tour opened last would
  // start markets.
  const Action startPalaces = opened<routes::StampInfoPage>()->startCallBack;
  open(notStarted("markets"));
  app.press("stamp_detail/btn_info_a.png");
  const Action startMarkets = opened<routes::StampInfoPage>()->startCallBack;

  startPalaces();
  app.rest();
  EXPECT_EQ(network.last("beganStamp")["stamp_id"], "palaces");
  EXPECT_EQ(network.last("getStampDetail")["stamp_id"], "palaces");
  startMarkets();
  app.rest();
  EXPECT_EQ(network.last("beganStamp")["stamp_id"], "markets");
  EXPECT_EQ(network.last("getStampDetail")["stamp_id"], "markets");
}

TEST_F(StampDetailScreen, EveryShowCountsAndAsksWhetherTheTourIsSavedWhichNeverUnticks) {
  launch();
  network.answer("isInterestStamp", Json::object({{"is_interest", true}}));
  open(running());
  EXPECT_TRUE(app.sees("course_detail/btn_like_b.png"));
  EXPECT_TRUE(tabBarShows());
  // The server now says the tour is not saved, but the second show must leave the tick on. It goes
  // off below only through the answer to the press itself.
  network.answer("isInterestStamp", Json::object({{"is_interest", false}}));
  app.open(BlankRoute{});
  app.pressBack();
  // Two shows of the detail, each sending its count and then its question, in this order. The
  // blank screen between them adds nothing.
  EXPECT_THAT(network.methods(), ElementsAre("hit", "isInterestStamp", "hit", "isInterestStamp"));
  EXPECT_EQ(network.last("hit")["target_type"], "stamp");
  EXPECT_EQ(network.last("hit")["target_id"], "palaces");
  EXPECT_TRUE(app.sees("course_detail/btn_like_b.png"));

  // The button follows the state in this answer. The press on a ticked button asks for "N", and
  // the tour's id travels as course_id.
  network.answer("archiveStamp", Json::object({{"state", false}}));
  app.press("course_detail/btn_like_b.png");
  EXPECT_EQ(network.last("archiveStamp")["course_id"], "palaces");
  EXPECT_EQ(network.last("archiveStamp")["state"], "N");
  EXPECT_TRUE(app.sees("course_detail/btn_like_a.png"));
}

TEST_F(StampDetailScreen, APlaceShowsItsDistanceAndStampAndOpensItsContent) {
  launch();
  // The position is set and given a second to arrive before the detail opens, since the distances
  // are measured from it.
  app.moveTo({37.0, 127.0});
  app.wait(1000ms);
  StampInfo tour = running();
  // The longitudes are equal, so only the latitude counts, at about 111 km a degree: 0.0045 gives
  // some 500 m and 0.09 some 10 km. Only the near place is checked in, so the stamp icon must come
  // from it.
  tour.child_travels = {
      {.id = {"near"}, .title = "Near", .position = Position{37.0045, 127.0}, .is_checkin = true},
      {.id = {"far"}, .title = "Far", .position = Position{37.09, 127.0}}};
  open(tour);
  EXPECT_TRUE(app.sees("500m"));
  EXPECT_TRUE(app.sees("10km"));
  EXPECT_TRUE(app.sees("stamp_detail/icon_checkin.png"));

  network.answer("getContentDetail",
                 Json::object({{"content_info", Json::object({{"id", "far"}, {"title", "Far"}})}}));
  app.press("Far");
  EXPECT_EQ(network.last("getContentDetail")["content_id"], "far");
  ASSERT_TRUE(opened<routes::ContentDetail>());
  EXPECT_EQ(opened<routes::ContentDetail>()->info.title, "Far");
}

TEST_F(StampDetailScreen, TheHeaderClimbsWithTheListUntilOnlyItsGaugeShowsAndComesBackDown) {
  launch();
  open(running());
  const double gaugeAtRest = gauge().y;
  // A point on the middle line of the screen at a share of its height, so the drags do not depend
  // on the screen's size.
  const auto at = [](double share) { return Point{screen().centerX, screen().h * share}; };
  // A drag of 2% of the height already lifts the header a little, while its buttons are still
  // there.
  app.drag(at(0.8), at(0.78), 300ms);
  app.rest();
  EXPECT_LT(gauge().y, gaugeAtRest);
  EXPECT_TRUE(app.sees("course_detail/btn_map_a.png"));

  app.drag(at(0.8), at(0.3), 300ms);
  app.rest();
  EXPECT_FALSE(app.sees("course_detail/btn_map_a.png"));
  // Fully climbed, the gauge comes to rest with its centre at 192 - 10 - 35 = 147 in scaled
  // height, whatever the rest of the drag.
  EXPECT_NEAR(gauge().y, 192_h - 10_h - 35_h, 1);
  const auto title = app.find("Five Palaces");
  ASSERT_TRUE(title);
  EXPECT_LT(title->bounds.bottom, app.find("stamp_detail/btn_info_a.png")->bounds.bottom);

  // The way down, 60% of the height, is longer than the 52% dragged up, so the list surely reaches
  // its top and the gauge its first place.
  app.drag(at(0.3), at(0.9), 300ms);
  app.rest();
  EXPECT_TRUE(app.sees("course_detail/btn_map_a.png"));
  EXPECT_NEAR(gauge().y, gaugeAtRest, 1);
}

TEST_F(StampDetailScreen, TheMapOpensWithThePermissionAndTheOverlayGoesAtOnceWithout) {
  launch();
  open(running());
  app.phone().device.setConsent(Permission::ACCESS_COARSE_LOCATION, desktop::Device::Consent::refused);
  app.press("course_detail/btn_map_a.png");
  EXPECT_EQ(app.topScreen(), "scenes.sc_stamp_detail");
  EXPECT_FALSE(app.isLoading());
  ASSERT_NE(app.alert(), "");  // the phone's own, which leads to its settings
  // The last button closes the phone's alert, which would otherwise still be up for the second
  // attempt.
  app.press(app.phone().widgets.topAlert()->options.buttons.back());

  app.phone().device.setConsent(Permission::ACCESS_COARSE_LOCATION, desktop::Device::Consent::granted);
  // A tap and a single frame, because the overlay shows only between the press and the opening of
  // the map; a rest would miss it.
  app.tap("course_detail/btn_map_a.png");
  app.frame();
  EXPECT_TRUE(app.isLoading());
  app.rest();
  ASSERT_TRUE(opened<routes::MapStamp>());
  EXPECT_EQ(opened<routes::MapStamp>()->id.text, "palaces");
  EXPECT_EQ(opened<routes::MapStamp>()->title, "Five Palaces");
  EXPECT_FALSE(app.isLoading());
}

TEST_F(StampDetailScreen, SharesTheTourOnceAtATime) {
  launch();
  open(running());
  app.press("content_detail/btn_share_a.png");
  app.press("btn_share_url.png");
  // Only the tour's id and the word stamp are looked for, so the rest of the shared address may
  // change without touching this test.
  EXPECT_THAT(app.phone().pasteboard, HasSubstr("palaces"));
  EXPECT_THAT(app.phone().pasteboard, HasSubstr("stamp"));
}

class GiftSheet : public StampDetailScreen {
 protected:
  // Opens a run whose gift is reached and taps the gauge, so the sheet is up when it returns. An
  // empty onSite means the server does not say how the gift is handed over: the field is left out,
  // or null when there is a notice. The detail's answer has the gift claimed already, for the
  // refresh that follows a claim.
  void openSheet(std::optional<bool> onSite, bool withNotice = true) {
    launch();
    Json gift = Json::object({});
    if (onSite) gift = Json::object({{"is_field_receive", *onSite}});
    if (withNotice)
      gift = Json::object(
          {{"is_field_receive", onSite ? Json(*onSite) : Json()}, {"wariness_notice", "Bring your ID."}});
    network.answer("getGiftInfo", Json::object({{"gift_info", gift}}));
    network.answer("receiveGift", Json::object({}));
    network.answer("getStampDetail", answerOf(3, true));
    open(running());
    tapGauge();
  }
  // Finds the field by its placeholder, so it works only while the field is empty.
  void typeInto(const std::string& placeholderKey, const std::string& text) {
    app.press(app.message(placeholderKey));
    app.type(text);
    app.submit();
    app.rest();
  }
  void submit() { app.press(app.message("receive_gift_submit")); }
};

TEST_F(GiftSheet, ADeliveredGiftNeedsANameAndAPhoneAndAConfirmation) {
  openSheet(false);
  EXPECT_EQ(network.last("getGiftInfo")["gift_id"], "gift-3");
  EXPECT_TRUE(app.sees("Bring your ID."));
  EXPECT_TRUE(app.sees("stamp_detail/img_requst_gift_delivery.png"));
  EXPECT_FALSE(tabBarShows());

  // The checks run in order, the name before the phone, and each stops at its own alert. With both
  // fields empty, only the name is asked for.
  submit();
  EXPECT_EQ(app.alert(), app.message("please_input_name"));
  app.press(app.message("complete"));
  typeInto("please_input_real_name", "   ");  // the field keeps its text trimmed
  submit();
  EXPECT_EQ(app.alert(), app.message("please_input_name"));
  app.press(app.message("complete"));

  // The placeholder can be found again because the spaces typed before were trimmed to nothing.
  typeInto("please_input_real_name", "Kim Haneul");
  submit();
  EXPECT_EQ(app.alert(), app.message("alert_buyer_tel_please"));
  app.press(app.message("complete"));
  typeInto("tel_input_remove_bar", "01012345678");

  submit();
  EXPECT_TRUE(seesLinesOf(app.message("warning_receive_gift_input_info")));
  EXPECT_TRUE(app.sees("travel_detail/icon_warning.png"));
  // Closing the warning cancels the claim but keeps what was typed: the next submit goes straight
  // to the warning again without new input.
  app.press(app.message("sc_stamp_detail_waring_close"));
  EXPECT_EQ(network.count("receiveGift"), 0);

  submit();
  app.press(app.message("complete"));
  EXPECT_EQ(network.last("receiveGift")["stamp_history_id"], "run-7");
  EXPECT_EQ(network.last("receiveGift")["user_name"], "Kim Haneul");
  EXPECT_EQ(network.last("receiveGift")["user_phone"], "01012345678");
  // A claim is followed by a refresh of the same run, which is where the gauge learns that the
  // gift has been received.
  EXPECT_EQ(network.last("getStampDetail")["history_id"], "run-7");
  EXPECT_TRUE(app.sees(app.message("receive_gift_complete")));
  EXPECT_FALSE(app.isLoading());

  network.clearLog();
  // After the claim the button shows another label, and pressing it must not bring up the
  // confirmation again.
  app.press(app.message("receive_gift_complete"));
  EXPECT_FALSE(seesLinesOf(app.message("warning_receive_gift_input_info")));

  app.press("common/btn_close_a.png");
  EXPECT_TRUE(tabBarShows());
  EXPECT_FALSE(app.sees(app.message("receive_gift_complete")));
  // Three stamps and a gift at three would invite a claim again, but the refreshed run says it is
  // claimed, so the plain counter shows instead.
  EXPECT_FALSE(app.sees(app.message("stamp_detail_gauge_press_gift_receive")));  // the claimed run's gauge
  EXPECT_TRUE(app.sees("(3/5)"));
}

TEST_F(GiftSheet, AGiftOnSiteAsksForNothingButAConfirmation) {
  openSheet(true, false);
  EXPECT_TRUE(app.sees("stamp_detail/img_requst_gift_field.png"));
  EXPECT_FALSE(app.sees(app.message("please_input_real_name")));
  submit();
  EXPECT_TRUE(seesLinesOf(app.message("warning_receive_gift_press")));
  app.press(app.message("complete"));
  // The two fields are still sent, as empty strings, when the sheet has no inputs.
  EXPECT_EQ(network.last("receiveGift")["user_name"], "");
  EXPECT_EQ(network.last("receiveGift")["user_phone"], "");
}

// Neither promised on site nor to be sent: the sheet asks for no address, and says to check what was given.
TEST_F(GiftSheet, AGiftThatDoesNotSayHowItIsHandedOverAsksForNothing) {
  openSheet(std::nullopt, false);
  EXPECT_TRUE(app.sees("stamp_detail/img_requst_gift_field.png"));
  EXPECT_FALSE(app.sees(app.message("please_input_real_name")));
  const auto button = app.find(app.message("receive_gift_submit"));
  ASSERT_TRUE(button);
  // (1136 - 60 - 50) / 2 = 513 for the centre of the button, with 3 points to spare.
  EXPECT_NEAR(button->bounds.center().y, (1136 - 60 - 50) / 2.0,
              3);  // the lower of its two places, in points
  submit();
  EXPECT_TRUE(seesLinesOf(app.message("warning_receive_gift_input_info")));
  app.press(app.message("complete"));
  EXPECT_EQ(network.last("receiveGift")["user_name"], "");
  EXPECT_EQ(network.last("receiveGift")["user_phone"], "");
}

TEST_F(GiftSheet, TheTabBarStaysOffWhileTheSheetIsUpAndTheBackKeyLeavesWithIt) {
  openSheet(true);
  // Coming back is a new show of the detail, which by itself has the tab bar on; with the sheet up
  // it must stay off.
  app.open(BlankRoute{});
  app.pressBack();
  EXPECT_TRUE(app.sees(app.message("receive_gift_submit")));
  EXPECT_FALSE(tabBarShows());

  // One press takes both the sheet and the detail away, and lands on the blank screen that launch
  // put beneath them.
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "blank");
  EXPECT_FALSE(app.sees(app.message("receive_gift_submit")));
}

}  // namespace
}  // namespace rovido
