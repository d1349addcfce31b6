/*
 * Checks the map screens from the outside, through the address of the web view or the markers of
 * the native map that each one puts up. The MapPages fixture starts the app and walks the user to
 * a known position, because that position goes into most of the expected addresses and markers. A
 * test opens a route, reads the topmost native widget and, for web pages, fetches the same address
 * from the sample server to see that it answers with the right place. Moves made before, during
 * and after the opening show which position a screen uses.
 */
#include "components/map_addresses.h"
#include "harness/headless_phone.h"
#include "managers/location_manager.h"
#include "routes/map.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using Widget = harness::FakeWidgets::Widget;

constexpr Position cityHall{37.5665, 126.978};

// Only the latitude changes, so the distance back to the start is the latitude difference times
// the constant: 0.01 degrees come to about 1111 m.
Position northOfCityHall(double metres) {
  constexpr double metresPerDegree = 111125.11;
  return {cityHall.lat + metres / metresPerDegree, cityHall.lon};
}

class MapPages : public testing::Test, public TestApp {
 protected:
  explicit MapPages(const harness::PhoneSetup& setup = {}) : TestApp(setup) {}

  void SetUp() override {
    launch();
    walkTo(cityHall);
  }

  // The wait and the rest give the app time to take the new position, and the assertion proves
  // that it did. A fatal assertion ends only this helper, so the test that called it goes on after
  // a failure.
  void walkTo(Position position) {
    moveTo(position);
    wait(2s);
    rest();
    ASSERT_EQ(app().location.position(), position);
  }

  // Takes the last of the visible widgets, or null if there is none. address() turns that null
  // into a readable text, so a missing web view fails a comparison and does not crash the test.
  Widget* nativeView() const {
    const auto widgets = phone().widgets.visibleWidgets();
    return widgets.empty() ? nullptr : widgets.back();
  }
  std::string address() const { return nativeView() ? nativeView()->text : "<no web view>"; }

  // What the sample server answers.
  std::string pageAt(const std::string& url) {
    // The handler writes into this local by reference, so rest() must let the answer arrive before
    // the function returns. With any status but 200 the page stays empty and a search in it fails.
    std::string page;
    network().request({.url = url}, {*this, [&page](const RequestEvent& event) {
                                       if (event.status == 200) page = event.response;
                                     }});
    rest();
    return page;
  }

  // The route type decides which screen opens; the file name serves only the expected address and
  // the trace. The position in that address is the one where SetUp() left the user. Closing must
  // remove the native view along with the scene, since the two are checked apart.
  template <class Route>
  void expectItemMap(const std::string& file, const std::string& id, const std::string& place) {
    SCOPED_TRACE(file);
    open(Route{.id = {id}, .title = "Where it is"});
    EXPECT_TRUE(sees("Where it is"));
    EXPECT_EQ(address(), "http://sample.test/" + file + "?id=" + id + "&lang=US&lat=37.5665&lon=126.978");
    EXPECT_THAT(pageAt(address()), HasSubstr(place));
    press("btn_close_a.png");
    EXPECT_EQ(topScreen(), "scenes.sc_home");
    EXPECT_EQ(nativeView(), nullptr);
  }
};

TEST_F(MapPages, EachKindOfItemHasItsPageOnTheSampleServer) {
  expectItemMap<routes::MapTravel>("map_content.html", "haeundae", "Haeundae");
  expectItemMap<routes::MapCourse>("map_course.html", "royal-seoul", "Gyeongbokgung");
  expectItemMap<routes::MapStamp>("map_stamp.html", "seoul-stamps", "Jongmyo");
  expectItemMap<routes::MapFeatured>("map_featured.html", "seoul-palaces", "Gyeongbokgung");
  EXPECT_THAT(pageAt(localMapAddress(app())), HasSubstr("Gyeongbokgung"));
}

TEST_F(MapPages, AnIdCannotAddToTheQueryAndThePageLoadsOnce) {
  // The id holds characters that mean something in a query: "&" has to arrive as %26, "=" as %3D
  // and "#" as %23. Unescaped, it would add a second lat, and all after the "#" would be lost as a
  // fragment.
  open(routes::MapTravel{.id = {"a&lat=1#"}});
  const std::string first = address();
  EXPECT_THAT(first, HasSubstr("?id=a%26lat%3D1%23&lang=US&"));

  standInFor<BlankRoute>(*this);
  open(BlankRoute{});
  EXPECT_EQ(nativeView(), nullptr);
  // The user moves 100 m while the map is covered. An address built anew on the return would hold
  // the new latitude, so the equal address shows that the page was kept.
  walkTo(northOfCityHall(100));
  pressBack();
  EXPECT_EQ(address(), first);
}

TEST_F(MapPages, GivesBackItsOpenersOverlayAndNoOther) {
  // The hold travels with the route. After 200 ms the page is still on its way, so the overlay
  // stays up and there is no web view yet; once the page has come, the hold is given back.
  app().go(routes::MapCourse{.id = {"royal-seoul"}}, {.hold = app().LoadingLayer.hold()});
  wait(200ms);
  EXPECT_TRUE(isLoading());
  EXPECT_EQ(nativeView(), nullptr);
  rest();
  EXPECT_FALSE(isLoading());

  // This hold belongs to the test and lives until its end, so the overlay must still be up after
  // another map has opened.
  const Hold anothers = app().LoadingLayer.hold();
  open(routes::MapTravel{.id = {"haeundae"}});
  EXPECT_TRUE(isLoading());
}

// The expected values fit a limit that starts at 60 m and doubles, with one zoom level lost at
// each step: 61 m gives 18, 1000 m lies between 960 and 1920 and gives 14, and 491520 m, which is
// 60 doubled 13 times, still gives 6.
TEST_F(MapPages, TheRouteZoomsOutWithTheDistance) {
  for (const auto& [metres, zoom] :
       {std::pair{0, 19}, {60, 19}, {61, 18}, {1000, 14}, {491520, 6}, {600000, 5}})
    EXPECT_THAT(routeMapAddress(app(), northOfCityHall(metres)), EndsWith("&zoom=" + std::to_string(zoom)));
}

TEST_F(MapPages, TheRouteCountsTheMetresDownOverTheSamePage) {
  // The centre is the midpoint of user and target: 37.5665 and 37.5765 give 37.5715. The 0.01
  // degrees between them are about 1111 m, hence zoom 14.
  const std::string expected =
      "http://sample.test/admin_new/map_rovido_navi.html?clat=37.5665&clon=126.978&tlat=37.5765&tlon=126.978"
      "&centerlat=37.5715&centerlon=126.978&zoom=14";
  open(routes::MapNavi{.title = "Palace", .target = {37.5765, 126.978}});
  EXPECT_EQ(address(), expected);
  EXPECT_THAT(pageAt(expected), HasSubstr("Destination"));
  EXPECT_TRUE(sees("1111 m to Palace"));

  // After 111 m towards the target the bar falls from 1111 to 1000, while the address keeps the
  // starting position: only the bar follows the user.
  walkTo(northOfCityHall(111));
  EXPECT_TRUE(sees("1000 m to Palace"));
  EXPECT_EQ(address(), expected);

  pressBack();
  EXPECT_TRUE(sees("menu/btn_travel_a.png"));
}

TEST_F(MapPages, TheRouteMeasuresFromThePositionOfItsPage) {
  // The phone arrives while the page slides in: its address and its bar both put the user there.
  moveTo({37.5765, 126.978});
  open(routes::MapNavi{.title = "Palace", .target = {37.5765, 126.978}});
  EXPECT_THAT(address(), HasSubstr("?clat=37.5765&clon=126.978&tlat=37.5765&"));
  EXPECT_TRUE(sees("0 m to Palace"));
}

TEST_F(MapPages, TheNearbyMapMarksThePlacesThatHaveAPositionAndThenTheUser) {
  // The latitude comes as a string and the longitude as a number, and both must be read. "Nowhere"
  // has neither and gets no marker, which leaves two: the place first, the user last.
  network().answer(
      "getNearContent",
      Json::object(
          {{"near_content",
            Json::array({Json::object(
                             {{"title", "Gate"}, {"addr", "1 Main St"}, {"mapy", "37.57"}, {"mapx", 126.97}}),
                         Json::object({{"title", "Nowhere"}})})}}));
  open(routes::MapLocation{});
  const auto request = network().last("getNearContent");
  EXPECT_EQ(request["count"], "20");
  EXPECT_EQ(request["target_lat"], "37.5665");
  EXPECT_EQ(request["lastIndex"], "<absent>");
  EXPECT_EQ(request["view_content_id"], "<absent>");

  ASSERT_NE(nativeView(), nullptr);
  const auto& map = nativeView()->map;
  ASSERT_EQ(map.markers.size(), 2);
  EXPECT_EQ(map.markers[0].position, (Position{37.57, 126.97}));
  EXPECT_EQ(map.markers[0].subtitle, "1 Main St");
  EXPECT_EQ(map.markers[1].position, cityHall);
  EXPECT_EQ(map.center, cityHall);
}

TEST_F(MapPages, TheNearbyMapMarksTheUserWhereTheAnswerFindsThem) {
  constexpr Position daegu{35.8714, 128.6014};
  // The answer is held while the user walks from the city hall to Daegu. Marker and centre must
  // both use the position at the time of the answer, not that of the request.
  network().hold("getNearContent");
  open(routes::MapLocation{});
  walkTo(daegu);
  network().release("getNearContent");
  rest();
  ASSERT_NE(nativeView(), nullptr);
  const auto& map = nativeView()->map;
  ASSERT_FALSE(map.markers.empty());
  EXPECT_EQ(map.markers.back().position, daegu);
  EXPECT_EQ(map.markers.back().imageFile, G_IMG_DIR + "common/pin_my.png");
  EXPECT_EQ(map.center, daegu);
}

// A move from the Device menu reaches the app before the next command can open a page.
TEST_F(MapPages, TheNearbyMapOpenedRightAfterAMoveFindsTheUserThere) {
  constexpr Position busan{35.1587, 129.1604};
  // walkTo() would wait until the app had the position and so hide the case; here the page opens
  // directly after the move.
  moveTo(busan);
  open(routes::MapLocation{});
  ASSERT_NE(nativeView(), nullptr);
  const auto& map = nativeView()->map;
  ASSERT_FALSE(map.markers.empty());
  EXPECT_EQ(map.markers.back().position, busan);
  EXPECT_EQ(map.center, busan);
}

// The phone has to be chosen through the constructor, because SetUp() launches the app on whatever
// TestApp was built with.
class MapPagesOnAnIphone : public MapPages {
 protected:
  MapPagesOnAnIphone() : MapPages({.phone = Os::iphone}) {}
};

TEST_F(MapPagesOnAnIphone, ThePlacePageCanBeLeft) {
  // This page is given the position of the place, so its address holds the route's coordinates and
  // not the user's. It also names the longitude "lng", unlike the item maps, which use "lon".
  open(routes::MapTravelEtc{.id = {"haeundae"}, .title = "Beach", .position = {35.1587, 129.1604}});
  EXPECT_EQ(address(),
            "http://sample.test/admin_new/map_rovido_travel.html?id=haeundae&lat=35.1587&lng=129.1604");
  EXPECT_THAT(pageAt(address()), HasSubstr("Haeundae"));
  press("btn_close_a.png");
  press("btn_close_a.png");
  EXPECT_EQ(topScreen(), "scenes.sc_home");
}

}  // namespace
}  // namespace rovido
