// A user's check-ins, and the places around the user where one can happen.
#include <numbers>

#include "harness/headless_phone.h"
#include "managers/location_manager.h"
#include "routes/account.h"
#include "routes/content.h"
#include "routes/review.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Widget = harness::FakeWidgets::Widget;

// Wraps the items under a single key, the shape of the list answers used here. No items give an
// empty array, not a missing key.
Json listOf(const char* key, const std::vector<Json>& items) {
  return Json::object({{key, Json::array(items)}});
}

// The id also makes up the place's id and the last digit of the date: visit "1" is at "place-1" on
// 2026-12-01. Ids must therefore be single digits from 1 to 9 to give a real date.
Json visit(const std::string& id, const std::string& title, bool reviewed, const std::string& tour = "") {
  return Json::object({{"id", id},
                       {"content_info", Json::object({{"id", "place-" + id}, {"title", title}})},
                       {"reg_date", "2026-12-0" + id},
                       {"is_review_write", reviewed},
                       {"tour_id", tour}});
}

// The id "fetched" differs from those of the visits, so a test can tell the answer's place from
// the one in a row.
const Json aPlace = Json::object({{"content_info", Json::object({{"id", "fetched"}, {"title", "Fetched"}})}});

std::vector<CheckinInfo> visits(const std::vector<Json>& records) {
  std::vector<CheckinInfo> read;
  for (const Json& record : records) read.push_back(CheckinInfo::read(record));
  return read;
}

class CheckinList : public testing::Test {
 protected:
  void SetUp() override {
    app.launchAsMember();
    standInFor<routes::ContentDetail, routes::WriteReview>(app);
    network.answer("getContentDetail", aPlace);
    network.clearLog();
  }

  // Passing the app's own user id is what makes the list the user's own. Without a target no row
  // is singled out to slide in.
  void openOwn(const std::vector<Json>& records, const Id& target = {}) {
    app.open(routes::Checkin{visits(records), app.app().USER_INFO.user_id, target});
  }
  template <class Route>
  const Route* opened() const {
    return app.ui().currentScene->getParam<Route>();
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(CheckinList, TheOwnListDatesEachVisitAndOffersAReviewOnlyWhereNoneIsWritten) {
  openOwn({visit("1", "Palace", false), visit("2", "Market", true)});
  EXPECT_EQ(app.topScreen(), "scenes.sc_checkin");
  EXPECT_THAT(app.texts(), testing::IsSupersetOf<std::string>(
                               {app.message("checkin"), "Palace", "2026-12-01", "Market", "2026-12-02"}));
  EXPECT_TRUE(app.sees("mypage/btn_write_review_a.png"));
  EXPECT_TRUE(app.sees("mypage/icon_write_complete.png"));
  // A mark belongs to a row when the two centres are less than 40 apart vertically. Both lookups
  // are dereferenced unchecked, so call this for things that are on the screen.
  const auto onRowOf = [this](const std::string& mark, const std::string& title) {
    return std::abs(app.find(mark)->bounds.center().y - app.find(title)->bounds.center().y) < 40;
  };
  EXPECT_TRUE(onRowOf("btn_write_review_a.png", "Palace"));
  EXPECT_TRUE(onRowOf("icon_write_complete.png", "Market"));
}

TEST_F(CheckinList, AnotherUsersListShowsNoDatesNorButtonsAndItsRowsStillOpen) {
  app.open(
      routes::Checkin{visits({visit("1", "Palace", false), visit("2", "Market", true)}), {"someone-else"}});
  EXPECT_THAT(app.texts(), Not(Contains(testing::StartsWith("2026-12"))));
  EXPECT_FALSE(app.sees("btn_write_review_a.png"));
  EXPECT_FALSE(app.sees("icon_write_complete.png"));

  app.press("Palace");
  ASSERT_TRUE(opened<routes::ContentDetail>());
  // The place is asked for by the id inside content_info, "place-1", not by the visit's id "1".
  EXPECT_EQ(network.last("getContentDetail")["content_id"], "place-1");
  EXPECT_FALSE(app.isLoading());
}

TEST_F(CheckinList, TheWriteButtonOpensTheWizardForThatVisitOnlyWhileNoReviewIsWritten) {
  openOwn({visit("7", "Palace", false)});
  // The row already says that no review is written, yet the server is asked once more when the
  // button is pressed, and its answer decides.
  network.answer("isReviewWrite", Json::object({{"is_review_write", false}}));
  app.press("btn_write_review_a.png");
  EXPECT_EQ(network.last("isReviewWrite")["activate_id"], "7");
  const auto* wizard = opened<routes::WriteReview>();
  ASSERT_TRUE(wizard);
  EXPECT_EQ(wizard->activate_id.text, "7");
  // The wizard gets the place as it stands in the row. An id of "fetched" here would mean it came
  // from the detail request.
  EXPECT_EQ(wizard->travel_info.id.text, "place-7");
  EXPECT_EQ(wizard->travel_info.title, "Palace");
  EXPECT_FALSE(app.isLoading());
}

TEST_F(CheckinList, AWrittenReviewOrARefusalIsToldInADialogAndTheListGoesOn) {
  openOwn({visit("7", "Palace", false)});
  // Each case sets the server's behaviour just before the press. An answer without the flag is
  // treated like a written review, a refusal shows the server's own words, and a failure with
  // status 500 shows the general network message.
  const struct {
    std::function<void()> serverSays;
    std::string told;
  } cases[] = {
      {[this] {
         network.answer("isReviewWrite", Json::object({{"is_review_write", true}}));
       },
       app.message("already_reviewed")},
      {[this] { network.answer("isReviewWrite", Json::object({})); }, app.message("already_reviewed")},
      {[this] { network.refuse("isReviewWrite", "Not your visit"); }, "Not your visit"},
      {[this] { network.fail("isReviewWrite", 500); }, app.message("net_error")},
  };
  for (const auto& [serverSays, told] : cases) {
    SCOPED_TRACE(told);
    serverSays();
    app.press("btn_write_review_a.png");
    EXPECT_TRUE(app.sees(told));
    EXPECT_EQ(app.alert(), "");  // the app's own dialog, not the one that ends the app
    EXPECT_FALSE(app.isLoading());
    app.press(app.message("yes"));
    EXPECT_FALSE(app.sees(told));
    EXPECT_EQ(app.topScreen(), "scenes.sc_checkin");
  }
  EXPECT_FALSE(app.hasEnded());
  // After four dialogs the rows must still react, which shows that none of them left the list
  // blocked.
  app.press("Palace");
  EXPECT_TRUE(opened<routes::ContentDetail>());
}

TEST_F(CheckinList, TheTargetTourSlidesInFromTheLeftAfterAPause) {
  // The screen is started without app.rest(), since the test has to look at it while things are
  // still moving.
  app.app().go(
      routes::Checkin{visits({visit("1", "Palace", true, "tour"), visit("2", "Market", true, "other")}),
                      app.app().USER_INFO.user_id,
                      {"tour"}});
  // At 650 ms the row without the target tour is there and the target row is not. At 1750 ms in
  // total both share the same left edge, so the slide is over.
  app.wait(650ms);
  EXPECT_TRUE(app.sees("Market"));
  EXPECT_FALSE(app.sees("Palace"));
  app.wait(1100ms);
  ASSERT_TRUE(app.sees("Palace"));
  EXPECT_NEAR(app.find("Palace")->bounds.left, app.find("Market")->bounds.left, 0.01);
}

// ---- The nearby check-ins, opened from the home tab's ticker.

constexpr Position cityHall{37.5665, 126.978};
// Latitude and longitude are those of cityHall written out as text, so the two constants have to
// be changed together.
const std::string localMap = "http://sample.test/map_local.html?lat=37.5665&lon=126.978";

// As the app measures.
Position northOfCityHall(double metres) {
  // About 111125 metres to a degree on a sphere with a radius of 6367 km. The longitude stays the
  // same, so 100 metres north is simply about 0.0009 degrees of latitude.
  constexpr double metresPerDegree = 6367000 * std::numbers::pi / 180;
  return {cityHall.lat + metres / metresPerDegree, cityHall.lon};
}

// mapy holds the latitude and mapx the longitude. The title doubles as the id, so pressing
// "Palace" asks for content_id "Palace". Extra fields such as distance come in through more.
Json place(const std::string& title, double metres, Json::Members more = {}) {
  const Position position = northOfCityHall(metres);
  more.insert(more.end(), {{"id", title}, {"title", title}, {"mapy", position.lat}, {"mapx", position.lon}});
  return Json::object(more);
}

// At city hall, on the home tab, the ticker is pressed. The log begins there.
void openFromTicker(TestApp& app, bool member, const std::vector<Json>& places) {
  // The position and the answers must be in place before the press, because the ticker itself
  // requests the list. The log is cleared just before it, so that request is the first one
  // counted. The ASSERT at the end leaves only this helper; a calling test goes on.
  standInFor<routes::ContentDetail, BlankRoute>(app);
  member ? app.launchAsMember() : app.launch();
  app.moveTo(cityHall);
  app.wait(2s);
  app.rest();
  app.network().answer("getNearCheckin", listOf("near_content", places));
  app.network().answer("getContentDetail", aPlace);
  app.network().clearLog();
  app.press("title_right_now.png");
  ASSERT_EQ(app.topScreen(), "scenes.sc_near_checkin");
}

class NearCheckin : public testing::Test {
 protected:
  // The map is a web view on the phone, outside the app's own drawing. Null means that none is
  // visible, which the tests use to check that it is hidden under other screens.
  const Widget* map() const {
    for (const Widget* widget : app.phone().widgets.visibleWidgets())
      if (widget->kind == Widget::Kind::webView) return widget;
    return nullptr;
  }
  std::vector<std::string> pages() const {
    std::vector<std::string> urls;
    for (const auto& page : network.pages()) urls.push_back(page.url);
    return urls;
  }
  // Counts whole texts that are equal, so that a row added twice shows up as 2, where sees would
  // merely say yes.
  size_t countOf(const std::string& text) const { return std::ranges::count(app.texts(), text); }
  // Without waiting for the answers that are on their way.
  void leaveAndComeBack() {
    app.app().go(BlankRoute{});
    app.wait(600ms);
    app.ui().currentScene->backScene();
    app.wait(600ms);
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

// This test doesn't use openFromTicker, since it has to look at single frames during the opening,
// before things have come to rest.
TEST_F(NearCheckin, TheTickersOverlayStaysUntilTheScreenHasShownAndGoesOnce) {
  standInFor<routes::ContentDetail>(app);
  app.launch();
  app.moveTo(cityHall);
  app.wait(2s);
  network.answer("getNearCheckin", listOf("near_content", {place("Palace", 300)}));
  app.tap("title_right_now.png");
  for (int i = 0; i < 10; ++i) app.frame();
  EXPECT_EQ(app.topScreen(), "scenes.sc_near_checkin");
  // Ten frames after the tap the new screen is already in front, but still under the overlay and
  // without its map. Both change once it has been shown.
  EXPECT_TRUE(app.isLoading());
  EXPECT_EQ(map(), nullptr);
  app.rest();
  EXPECT_FALSE(app.isLoading());
  ASSERT_NE(map(), nullptr);
  EXPECT_EQ(map()->text, localMap);
  EXPECT_TRUE(app.sees(app.message("my_near_checkin")));
  EXPECT_TRUE(app.sees("Palace"));

  // Another's show of the overlay is not this screen's to end.
  network.answer("getContentDetail", aPlace);
  // The hold lives until the end of the test. If coming back made the screen release a show that
  // it didn't start, the overlay would vanish here.
  const Hold anothers = app.app().LoadingLayer.hold();
  app.tap("Palace");
  app.rest();
  app.pressBack();
  EXPECT_TRUE(app.isLoading());
  EXPECT_NE(map(), nullptr);
}

// The server's distances contradict the coordinates on purpose: "Edge" claims 9000 but lies just
// inside the limit, and "Beyond" claims 10 but lies at 5001. "Nowhere" has no coordinates and is
// left out. Below 1000 metres the label is in rounded metres, so 999.6 gives "1000m"; from there
// on in kilometres, so 1000.2 gives "1km" and 1060 gives "1.1km".
TEST_F(NearCheckin, ListsWhatLiesWithin5000MetresAsTheAppMeasuresItWhateverTheServerSays) {
  openFromTicker(
      app, false,
      {place("Edge", 5000 - 0.001, {{"distance", 9000}}), place("Beyond", 5001, {{"distance", 10}}),
       place("Close", 999.6), place("Walk", 1000.2), place("Stroll", 1060), place("Far", 4960),
       Json::object({{"id", "nowhere"}, {"title", "Nowhere"}})});
  EXPECT_THAT(app.texts(),
              testing::IsSupersetOf<std::string>({"Edge", "5km", "Close", "1000m", "Walk", "1km", "Stroll"}));
  // Not all rows fit on the screen at once. The upward drag by 170 brings the later ones into
  // view.
  app.drag({160, 550}, {160, 380});
  app.rest();
  EXPECT_THAT(app.texts(), testing::IsSupersetOf<std::string>({"Stroll", "1.1km", "Far"}));
  EXPECT_THAT(app.texts(), Not(Contains(testing::AnyOf("Beyond", "Nowhere"))));
}

TEST_F(NearCheckin, APlaceCheckedInBeforeCarriesACheck) {
  openFromTicker(app, false, {place("Marked", 100, {{"is_pre_active", true}}), place("Plain", 200)});
  ASSERT_TRUE(app.sees("common/btn_check_b.png"));
  const Rect check = app.find("common/btn_check_b.png")->bounds;
  // The check starts above the end of the first title and ends before the second one begins, so it
  // can belong to the first row alone.
  EXPECT_LT(check.top, app.find("Marked")->bounds.bottom);
  EXPECT_LT(check.bottom, app.find("Plain")->bounds.top);
}

TEST_F(NearCheckin, ThePageLoadsAtCreateAndFirstShowOnlyWhileTheListReloadsOnEveryReturn) {
  openFromTicker(app, false, {place("Palace", 300)});
  // The same address twice: one load when the screen is created and one when it is first shown.
  EXPECT_THAT(pages(), ElementsAre(localMap, localMap));
  EXPECT_EQ(network.count("getNearCheckin"), 2);  // the ticker's, and the screen's

  // The user walks 100 metres north while the screen is open. "Market" lies 700 metres north of
  // city hall, so after the return its label must be "600m", measured from the new position.
  app.moveTo(northOfCityHall(100));
  app.wait(2s);
  app.press("Palace");
  EXPECT_EQ(app.topScreen(), "scenes.sc_content_detail");
  EXPECT_EQ(network.last("getContentDetail")["content_id"], "Palace");
  EXPECT_EQ(map(), nullptr);

  network.answer("getNearCheckin", listOf("near_content", {place("Market", 700)}));
  app.pressBack();
  EXPECT_NE(map(), nullptr);
  EXPECT_EQ(network.count("getNearCheckin"), 3);
  EXPECT_TRUE(app.sees("Market"));
  EXPECT_TRUE(app.sees("600m"));
  EXPECT_FALSE(app.sees("Palace"));
  // The list has been reloaded for the new position, but the map page has not: there are still the
  // two loads from the opening.
  EXPECT_THAT(pages(), ElementsAre(localMap, localMap));
}

TEST_F(NearCheckin, OfTwoReloadsInFlightOnlyTheNewerAnswerFillsTheList) {
  openFromTicker(app, false, {place("Palace", 300)});
  // Held only after the screen has opened with its first list, so the two requests that follow
  // both come from returns to it. With the two from the opening they make four.
  network.hold("getNearCheckin");
  leaveAndComeBack();
  network.answer("getNearCheckin", listOf("near_content", {place("Market", 700)}));
  leaveAndComeBack();
  EXPECT_EQ(network.count("getNearCheckin"), 4);

  // The newer answer is let through first. When the older one follows, it may neither add "Market"
  // a second time nor bring "Palace" back.
  network.releaseNewest("getNearCheckin");
  app.rest();
  EXPECT_EQ(countOf("Market"), 1);
  network.release("getNearCheckin");
  app.rest();
  EXPECT_EQ(countOf("Market"), 1);
  EXPECT_EQ(countOf("Palace"), 0);
  EXPECT_FALSE(app.isLoading());
}

TEST_F(NearCheckin, TwoShowsWithTheSameAnswerDelayedGiveEachRowOnce) {
  openFromTicker(app, false, {place("Palace", 300)});
  // Both answers are identical here, so their content can't reveal a mix-up; the number of rows
  // can.
  network.delay("getNearCheckin", 3s);
  leaveAndComeBack();
  app.wait(1s);
  leaveAndComeBack();
  // About 2.8 seconds have passed since the first return, so the answer that takes 3 is still on
  // its way. The old row is already gone by then, as the list is emptied before it is filled.
  EXPECT_EQ(countOf("Palace"), 0);
  app.wait(5s);
  app.rest();
  EXPECT_EQ(countOf("Palace"), 1);
}

TEST(NearCheckins, AnEmptyListIsToldToGuestAndMemberAlikeAndTheMapComesBack) {
  for (const bool member : {false, true}) {
    SCOPED_TRACE(member ? "member" : "guest");
    // A new app for each round, so that the guest's round leaves nothing behind for the member's.
    TestApp app;
    openFromTicker(app, member, {place("Palace", 300)});
    app.network().answer("getCheckInList", listOf("checkin_info", {}));
    app.press(app.message("my_check_in_list"));
    // A guest has a user id as well, and the list is requested with it; being a guest is not
    // checked beforehand.
    EXPECT_EQ(app.network().last("getCheckInList")["target_user_id"], app.app().USER_INFO.user_id.text);
    EXPECT_EQ(app.alert(), app.message("zero_checkin"));
    EXPECT_FALSE(app.isLoading());
    // The web view is already visible while the alert is still up.
    EXPECT_FALSE(app.phone().widgets.visibleWidgets().empty());
    app.press(app.message("yes"));
    EXPECT_EQ(app.topScreen(), "scenes.sc_near_checkin");
  }
}

// The login screen comes after the answer: a guest whose list is empty gets the alert of the test
// above, and one with check-ins is sent to log in. The guest presses the arrow and the member the
// label, so both ways into the list are covered.
TEST(NearCheckins, AGuestWithCheckInsMeetsTheGateAndAMemberTheirList) {
  TestApp guest;
  openFromTicker(guest, false, {place("Palace", 300)});
  guest.network().answer("getCheckInList", listOf("checkin_info", {visit("1", "Palace", false)}));
  guest.press("setting/btn_arrow_a.png");
  EXPECT_EQ(guest.topScreen(), "scenes.sc_login");
  EXPECT_TRUE(guest.phone().widgets.visibleWidgets().empty());
  EXPECT_FALSE(guest.isLoading());

  TestApp member;
  openFromTicker(member, true, {place("Palace", 300)});
  member.network().answer("getCheckInList", listOf("checkin_info", {visit("1", "Palace", false)}));
  member.press(member.message("my_check_in_list"));
  ASSERT_EQ(member.topScreen(), "scenes.sc_checkin");
  const auto* list = member.ui().currentScene->getParam<routes::Checkin>();
  // The list is opened with the member's own id, which is why the review button appears on the
  // unreviewed visit.
  EXPECT_EQ(list->user_id, member.app().USER_INFO.user_id);
  ASSERT_EQ(list->checkin_info.size(), 1);
  EXPECT_EQ(list->checkin_info[0].id.text, "1");
  EXPECT_TRUE(member.sees("btn_write_review_a.png"));
  // The map has to be hidden under the new screen and shown again on the return.
  EXPECT_TRUE(member.phone().widgets.visibleWidgets().empty());

  member.pressBack();
  EXPECT_EQ(member.topScreen(), "scenes.sc_near_checkin");
  EXPECT_FALSE(member.phone().widgets.visibleWidgets().empty());
}

TEST_F(NearCheckin, ARefusedOrFailedListLeavesTheScreenAsItWas) {
  openFromTicker(app, true, {place("Palace", 300)});
  // Both rounds run on the same open screen, so the second also shows that the entry still works
  // after a refusal. Neither a refusal nor a status of 503 is told to the user here.
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "failed");
    refused ? network.refuse("getCheckInList", "Later") : network.fail("getCheckInList", 503);
    app.press(app.message("my_check_in_list"));
    EXPECT_EQ(app.topScreen(), "scenes.sc_near_checkin");
    EXPECT_EQ(app.alert(), "");
    EXPECT_FALSE(app.isLoading());
    EXPECT_NE(map(), nullptr);
  }
}

}  // namespace
}  // namespace rovido
