// Stamp tours on the sample server, as a traveller meets them: every way to a tour, starting one, the stamps
// that walking brings, the gifts, and the check-ins. As a guest and as the sample member, on both phones.
#include "managers/scene_link.h"
#include "routes/account.h"
#include "routes/map.h"
#include "routes/stamp.h"
#include "support/test_app.h"
#include "support/traveller.h"

namespace rovido {
namespace {

using testing::HasSubstr;

// Jongmyo and Bukchon each bring a stamp of the palaces tour, and Haeundae is where the Busan tour
// is offered.
constexpr Position jongmyo{37.5746, 126.9941}, bukchon{37.5826, 126.983}, haeundae{35.1587, 129.1604};
constexpr const char* palaces = "Palaces of Seoul";

// Each TEST_P runs once per Traveller. The phone has to be known when the app is built, so it is
// passed in the constructor; guest or member is decided at the launch in SetUp.
class StampTours : public testing::TestWithParam<Traveller> {
 protected:
  StampTours() : app({.phone = GetParam().phone}) {}

  void SetUp() override {
    // Set before the launch, so that the option is already off when the first screen comes up.
    app.app().stores.APP_SETTING.is_phototoon_popup = false;
    member() ? app.launchAsMember() : app.launch();
  }

  bool member() const { return GetParam().isMember; }

  // Scrolls before pressing, since a tour further down the list may lie outside the screen.
  void openFromTheTab(const std::string& title) {
    app.selectTab(3);
    app.scrollTo(title);
    app.press(title);
    ASSERT_EQ(app.topScreen(), routes::StampDetail::path);
  }
  // By the screens' own back buttons: an iPhone has no back key.
  void leave() {
    while (app.ui().currentScene->size() > 1) goBack();
  }
  // Takes one screen off the current stack and lets the change finish. leave repeats it until one
  // screen is left, so on a tab's first screen leave does nothing.
  void goBack() {
    app.ui().currentScene->backScene();
    app.rest();
  }
  // The next position report, and what it brings.
  void walkTo(Position place) {
    app.moveTo(place);
    app.wait(6s);
    app.rest();
  }
  // The popup is checked for first, so a stop that brought no check-in fails here instead of at a
  // missing button.
  void closePopup() {
    ASSERT_TRUE(app.sees(app.message("checkin_complete")));
    app.press("common/btn_close_c.png");
  }
  bool gaugeSays(std::string_view key) const { return app.sees(app.message(key)); }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_P(StampTours, EveryOpenerLeadsToTheTour) {
  openFromTheTab(palaces);
  EXPECT_EQ(network.last("getStampDetail")["stamp_id"], "seoul-stamps");
  // Opened from the list, a tour is asked for without a run, even for the member who has one;
  // after a new stamp the same call carries "run-1".
  EXPECT_EQ(network.last("getStampDetail")["history_id"], "<absent>");
  EXPECT_TRUE(app.sees("Gyeongbokgung Palace"));
  leave();

  app.selectTab(1);
  app.press("btn_search_a.png");
  app.tap(Point{160, 35});
  app.type("palace");
  app.submit();
  app.rest();
  app.scrollTo(palaces);
  app.press(palaces);
  EXPECT_EQ(app.topScreen(), routes::StampDetail::path);
  // The tour opens on the stack where the search began, so going back returns to the search and
  // not to the stamp tab.
  EXPECT_EQ(app.ui().currentScene, &app.ui().mc_home);
  leave();

  // The check-in popup offers the tours that may be started where the traveller arrives; to a member.
  walkTo(member() ? haeundae : jongmyo);
  // The member's palaces tour is already running, so its places offer no start and the member is
  // sent to Busan instead. A guest has no runs, and Jongmyo will do.
  ASSERT_TRUE(app.sees(app.message("go_ to_stamptour")));
  // Cleared so that the guest's count of zero speaks of this press alone, not of the tour opened
  // earlier.
  network.clearLog();
  app.press(app.message("go_ to_stamptour"));
  if (member()) {
    EXPECT_EQ(app.topScreen(), routes::StampDetail::path);
    EXPECT_EQ(network.last("getStampDetail")["stamp_id"], "busan-stamps");
  } else {
    EXPECT_EQ(app.topScreen(), routes::Login::path);
    EXPECT_EQ(network.count("getStampDetail"), 0);
  }
  leave();

  // The push arrives while the app is in the background, and has to lead to the tour all the same.
  app.suspend();
  app.push(
      Json::object({{"alram_type", "admin"}, {"element_type", "stamp"}, {"element_id", "gyeongju-stamps"}}));
  app.rest();
  EXPECT_EQ(app.topScreen(), routes::StampDetail::path);
  EXPECT_TRUE(app.sees("Gyeongju Stamp Tour"));
  leave();
  EXPECT_FALSE(app.isLoading());
}

TEST_P(StampTours, StartingATourIsRefusedOnceAndThenTakes) {
  openFromTheTab("Busan Shore to Shore");
  ASSERT_TRUE(gaugeSays("stamp_detail_began_stamp"));
  app.press(app.message("stamp_detail_began_stamp"));
  if (!member()) {
    EXPECT_EQ(app.topScreen(), routes::Login::path);
    EXPECT_EQ(network.count("beganStamp"), 0);
    // The gate is as far as a guest gets; the refusal and the start below need a member.
    return;
  }
  ASSERT_EQ(app.topScreen(), routes::StampInfoPage::path);

  // Refused from the info page on. The same label is pressed twice in a start: on the detail
  // screen it opens the info page, and there it sends beganStamp.
  network.refuse("beganStamp", "Not today.");
  app.press(app.message("stamp_detail_began_stamp"));
  EXPECT_EQ(app.topScreen(), routes::StampDetail::path);
  EXPECT_EQ(app.alert(), "Not today.");
  app.press(app.message("yes"));
  EXPECT_TRUE(gaugeSays("stamp_detail_began_stamp"));

  // Once the server accepts again, the whole way is repeated, because the refusal led back to the
  // detail screen.
  network.restore("beganStamp");
  app.press(app.message("stamp_detail_began_stamp"));
  app.press(app.message("stamp_detail_began_stamp"));
  EXPECT_EQ(network.last("beganStamp")["stamp_id"], "busan-stamps");
  EXPECT_EQ(app.alert(), "");
  EXPECT_TRUE(app.sees("(0/4)"));
  EXPECT_FALSE(gaugeSays("stamp_detail_began_stamp"));
  // The log is not cleared in this test, so the count runs from the launch: one load of the list
  // and one more, with none to spare for the refused try.
  EXPECT_EQ(network.count("getStampList"), 2) << "the tab's list shows the run too";
  EXPECT_FALSE(app.isLoading());
}

// Only a member has runs: a guest meets the gate at the start.
using MemberStampTours = StampTours;

// The member has two of the five palaces; two more reach the gift of three stamps, handed over on site.
TEST_P(MemberStampTours, WalkingBringsStampsAndTheGiftOnSite) {
  openFromTheTab(palaces);
  EXPECT_TRUE(app.sees("(2/5)"));
  // Each stop adds one stamp, 2 + 1 + 1 = 4, and shows its own popup, which is closed before the
  // next walk.
  for (const Position place : {jongmyo, bukchon}) {
    walkTo(place);
    closePopup();
  }
  EXPECT_TRUE(app.sees("(4/5)"));
  // The screen was opened without a run; its reload after a stamp names the run, and receiveGift
  // later sends the same one.
  EXPECT_EQ(network.last("getStampDetail")["history_id"], "run-1");
  ASSERT_TRUE(gaugeSays("stamp_detail_gauge_press_gift_receive"));

  app.press(app.message("stamp_detail_gauge_press_gift_receive"));
  EXPECT_EQ(network.last("getGiftInfo")["gift_id"], "palace-bookmark");
  EXPECT_TRUE(app.sees("stamp_detail/img_requst_gift_field.png"));
  app.press(app.message("receive_gift_submit"));
  app.press(app.message("complete"));
  EXPECT_EQ(network.last("receiveGift")["stamp_history_id"], "run-1");
  EXPECT_TRUE(app.sees(app.message("receive_gift_complete")));
  app.press("common/btn_close_a.png");
  EXPECT_TRUE(app.sees("(4/5)"));
  // Taking the gift uses up no stamps: the count stays at four while the offer goes away.
  EXPECT_FALSE(gaugeSays("stamp_detail_gauge_press_gift_receive"));
  EXPECT_TRUE(app.sees("menu/img_shadow.png"));
}

TEST_P(MemberStampTours, ADeliveredGiftAsksWhereToSendIt) {
  openFromTheTab("The Green South");
  ASSERT_TRUE(gaugeSays("stamp_detail_gauge_press_gift_receive"));
  app.press(app.message("stamp_detail_gauge_press_gift_receive"));
  EXPECT_TRUE(app.sees("stamp_detail/img_requst_gift_delivery.png"));
  EXPECT_TRUE(app.sees("The tea is sent within two weeks of your request."));
  // The input fields are found by their placeholder texts, and each entry is submitted before the
  // next field is pressed.
  app.press(app.message("please_input_real_name"));
  app.type("Mina Park");
  app.submit();
  app.rest();
  app.press(app.message("tel_input_remove_bar"));
  app.type("01012345678");
  app.submit();
  app.rest();
  app.press(app.message("receive_gift_submit"));
  app.press(app.message("complete"));
  EXPECT_EQ(network.last("receiveGift")["user_name"], "Mina Park");
  EXPECT_EQ(app.alert(), "");
  app.press("common/btn_close_a.png");
  // A delivered gift ends in a gauge that says it was received, where the tour above merely loses
  // its offer.
  EXPECT_TRUE(gaugeSays("stamp_detail_gauge_receive_complete"));
}

TEST_P(StampTours, OwnCheckInsAnotherUsersAndTheNearbyOnesWithAnswersLateAndOverlapping) {
  // Near Jongmyo, which the member has not visited, and in reach of the palaces.
  app.moveTo({37.5735, 126.9941});
  app.wait(6s);
  app.rest();

  // The first list needs 1.5 seconds and its screen is left after half a second, so its answer
  // arrives when a second screen of the same kind is open.
  network.delay("getNearCheckin", 1500ms);
  app.app().go(routes::NearCheckin{});
  app.wait(500ms);
  goBack();  // while its first list is on the way
  app.app().go(routes::NearCheckin{});
  app.rest();
  // Back to immediate answers for the calls that follow. The late list must neither leave the
  // loading sign on nor add its rows to the second screen, so Jongmyo is counted once.
  network.delay("getNearCheckin", 0ms);
  EXPECT_FALSE(app.isLoading());
  const auto rows = std::ranges::count(app.texts(), std::string("Jongmyo Shrine"));
  EXPECT_EQ(rows, 1);

  app.press(app.message("my_check_in_list"));
  if (!member()) {
    EXPECT_EQ(app.alert(), app.message("zero_checkin"));
    app.press(app.message("yes"));
    EXPECT_EQ(app.topScreen(), routes::NearCheckin::path);
    EXPECT_TRUE(app.sees("map_local.html")) << "the map is back";
    return;
  }
  ASSERT_EQ(app.topScreen(), routes::Checkin::path);
  EXPECT_EQ(network.last("getCheckInList")["target_user_id"], "mina");
  // Of the member's own check-ins, some still wait for a review and some have one; both marks
  // belong to the owner's view and are missing from the other user's list below.
  EXPECT_TRUE(app.sees("mypage/btn_write_review_a.png"));
  EXPECT_TRUE(app.sees("mypage/icon_write_complete.png"));
  app.press("mypage/btn_write_review_a.png");
  EXPECT_THAT(network.last("isReviewWrite")["activate_id"], HasSubstr("checkin-"));
  leave();

  // The other user's list is fetched by hand and opened in its callback. Held for a second, it
  // shows that the screen also opens from a late answer.
  network.hold("getCheckInList");
  app.app().RVN.getCheckInList(
      {"sora"},
      {.owner = app.app().ui.mc_home, .onOk = [this](const auto& list) {
         app.app().go(routes::Checkin{.checkin_info = {list.begin(), list.end()}, .user_id = {"sora"}});
       }});
  app.wait(1s);
  network.release("getCheckInList");
  app.rest();
  ASSERT_EQ(app.topScreen(), routes::Checkin::path);
  EXPECT_FALSE(app.sees("mypage/btn_write_review_a.png"));
  EXPECT_FALSE(app.sees("mypage/icon_write_complete.png"));
}

// The prefix may be left empty. Four travellers cover both phones, each as guest and as member.
INSTANTIATE_TEST_SUITE_P(, StampTours,
                         testing::Values(Traveller{Os::android, false}, Traveller{Os::android, true},
                                         Traveller{Os::iphone, false}, Traveller{Os::iphone, true}),
                         nameOf);
// The alias makes a second suite name on the same fixture, and gtest instantiates by suite name,
// so these tests need their own list; it leaves out the guests.
INSTANTIATE_TEST_SUITE_P(, MemberStampTours,
                         testing::Values(Traveller{Os::android, true}, Traveller{Os::iphone, true}), nameOf);

}  // namespace
}  // namespace rovido
