// The search around the user, in widening circles, and the full list of one of its groups.
#include "harness/headless_phone.h"
#include "managers/location_manager.h"
#include "routes/content.h"
#include "routes/search.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"
#include "ui/style.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Position seoul{37.5665, 126.978};

// The id is the title itself, so a request for the detail can be checked against the name that was
// pressed.
Json place(const std::string& title, const char* category = "travel") {
  return Json::object(
      {{"element_type", "content"}, {"id", title}, {"title", title}, {"category_main", category}});
}

Json tour(const std::string& title) {
  return Json::object({{"element_type", "stamp"}, {"id", "tour-" + title}, {"title", title}});
}

// The count and the data are independent, as a group may report more hits than it carries.
// sights(4) announces four but holds only "Palace", which is enough to bring up the more row.
Json group(const std::string& name, int count, std::vector<Json> data) {
  return Json::object({{"name", name}, {"count", count}, {"data", Json::array(std::move(data))}});
}

Json sights(int count) {
  return Json::object(
      {{"result_content", Json::object({{"travel", group("Sights", count, {place("Palace")})}})}});
}

// The group is present with a count of zero instead of being left out, so the search has to go by
// the count to see that nothing was found.
const Json nothing = Json::object({{"result_course", Json::object({})},
                                   {"result_content", Json::object({{"travel", group("Sights", 0, {})}})}});

// Numbers the titles from 1, so page("Place", 3) holds "Place 1" to "Place 3". A count of 0 gives
// an empty list.
Json page(const std::string& prefix, int count) {
  std::vector<Json> places;
  for (int i = 1; i <= count; ++i) places.push_back(place(prefix + " " + std::to_string(i)));
  return Json::object({{"search_info", Json::array(places)}});
}

class RadarSearch : public testing::Test {
 protected:
  // The blank screen lies beneath the radar, so a test can tell whether the radar closed only
  // itself. The position is set and settled before the log is emptied, which keeps those requests
  // out of the counts.
  void SetUp() override {
    launchOnBlankScreen(app);
    app.moveTo(seoul);
    app.rest();
    network.clearLog();
  }

  // The clock runs from here as the test says; rest() would run the search to its end.
  void openRadar() {
    app.app().go(routes::Radar{});
    app.frame();
  }

  // The searching panel stands where it was put.
  bool searching() const {
    // The picture may still be on the stage while it slides away, so being found is not enough:
    // its centre has to be within one unit of the middle of the screen.
    const auto picture = app.find("radar_ing.png");
    return picture && std::abs(picture->bounds.center().x - screen().w / 2) < 1;
  }
  bool flashing() const { return !app.ui().TogglePopupLayer.children().empty(); }

  // The distances appear in the order in which they were sent, so a comparison checks the sequence
  // of circles as well as their number.
  std::vector<std::string> radii() const {
    std::vector<std::string> sent;
    for (const auto& request : network.log()) {
      if (request.name == "getRadarOverview") sent.push_back(request["maxDistance"]);
    }
    return sent;
  }

  // Whether the picture flashed at any moment of the next `time`.
  bool flashesWithin(Millis time) {
    // Looks every 50 ms and does not stop at the first flash, so the clock has moved on by the
    // whole time whatever is seen, and the waits that follow keep their meaning. A time that is
    // not a multiple of 50 ms is rounded up.
    bool flashed = false;
    for (Millis waited = 0ms; waited < time; waited += 50ms) {
      app.wait(50ms);
      flashed = flashed || flashing();
    }
    return flashed;
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(RadarSearch, HitsThatComeEarlyWaitForTheEndOfTheDwellAndAreConfirmed) {
  network.answer("getRadarOverview", sights(1));
  // The answer is there after 200 ms, yet the panel still searches at 1700 ms. The flash comes in
  // the next 200 ms, so the dwell ends between 1700 and 1900 ms after the opening.
  network.delay("getRadarOverview", 200ms);
  openRadar();
  app.wait(1700ms);
  EXPECT_TRUE(searching());
  EXPECT_FALSE(flashing());
  EXPECT_TRUE(flashesWithin(200ms));
  EXPECT_FALSE(searching());
  app.wait(700ms);
  EXPECT_FALSE(app.sees("radar_ing.png"));
  EXPECT_TRUE(app.sees("Sights(1)"));
  EXPECT_FALSE(app.sees(app.message("not_result_search")));
  EXPECT_FALSE(flashesWithin(2s)) << "once";

  EXPECT_THAT(radii(), ElementsAre("30"));
  const auto request = network.last("getRadarOverview");
  EXPECT_NEAR(std::stod(request["target_lat"]), seoul.lat, 1e-6);
  EXPECT_NEAR(std::stod(request["target_lon"]), seoul.lon, 1e-6);
}

TEST_F(RadarSearch, HitsThatComeLateAreShownAtOnceWithoutThePicture) {
  network.answer("getRadarOverview", sights(1));
  // At 2500 ms the answer comes well after the dwell has run out. The second watched from 2400 ms
  // on covers its arrival, and no flash may appear in it.
  network.delay("getRadarOverview", 2500ms);
  openRadar();
  app.wait(2400ms);
  EXPECT_TRUE(searching());
  EXPECT_FALSE(flashesWithin(1s));
  EXPECT_FALSE(app.sees("radar_ing.png"));
  EXPECT_TRUE(app.sees("Sights(1)"));
}

TEST_F(RadarSearch, WidensToFiftyKilometresWhenNothingIsWithinThirty) {
  network.answer("getRadarOverview", nothing);
  openRadar();
  app.wait(500ms);
  EXPECT_TRUE(app.sees("30km"));
  // The first circle has had its empty answer by now, so the new one serves the wider circle. The
  // request for 50 km goes out before 2000 ms.
  network.answer("getRadarOverview", sights(2));
  app.wait(1500ms);
  EXPECT_THAT(radii(), ElementsAre("30", "50"));
  EXPECT_TRUE(app.sees("50km"));
  EXPECT_FALSE(app.sees("30km"));
  EXPECT_TRUE(searching()) << "for the whole of the new dwell";
  // This takes the clock to 3500 ms, with the panel still in place although the hits have long
  // arrived. The flash follows by 4000 ms, so the second circle gets a dwell of its own.
  app.wait(1500ms);
  EXPECT_TRUE(searching());
  EXPECT_TRUE(flashesWithin(500ms));
  app.rest();
  EXPECT_TRUE(app.sees("Sights(2)"));
  EXPECT_FALSE(app.sees(app.message("not_result_search")));
  EXPECT_EQ(app.topScreen(), "scenes.sc_radar");
}

TEST_F(RadarSearch, FailsAfterAHundredKilometresAndClosesItself) {
  network.answer("getRadarOverview", nothing);
  openRadar();
  // By 5800 ms all three circles have come back empty and the failure is on show. It is still
  // there at 7300 ms; only then does rest() let the screen close itself.
  app.wait(5800ms);
  EXPECT_THAT(radii(), ElementsAre("30", "50", "100"));
  EXPECT_TRUE(app.sees("radar_fail.png"));
  EXPECT_TRUE(app.sees(app.message("radar_failed_sub")));
  EXPECT_TRUE(app.sees("100km"));
  app.wait(1500ms);
  EXPECT_EQ(app.topScreen(), "scenes.sc_radar");
  app.rest();
  EXPECT_EQ(app.topScreen(), "blank");
  // The home and the blank screen are left, so the radar has removed itself and nothing beneath
  // it.
  EXPECT_EQ(app.ui().mc_home.size(), 2);
  EXPECT_EQ(radii().size(), 3);
}

// Whatever the search had still to do is dropped as soon as the screen starts to close: no request, motion or
// picture, and above all no closing of the screen beneath. The first two leave just before a timer is due, so
// that it would fall within the closing motion.
TEST_F(RadarSearch, LeavingStopsTheSearchAtEveryStage) {
  // Each case names the moment of leaving and the number of requests that may have gone out by
  // then. Leaving at 1950 ms falls just before the second circle, so the count has to stay at 1;
  // by 7000 ms all three have been sent.
  const std::tuple<const char*, Json, Millis, size_t> cases[] = {
      {"during the dwell", sights(1), 1750ms, 1},
      {"while waiting to widen", nothing, 1950ms, 1},
      {"while the failure shows", nothing, 7000ms, 3},
  };
  for (const auto& [stage, answer, leaveAt, requests] : cases) {
    SCOPED_TRACE(stage);
    network.clearLog();
    network.answer("getRadarOverview", answer);
    network.delay("getRadarOverview", 200ms);
    openRadar();
    app.wait(leaveAt);
    app.back();
    // Watching for 2500 ms also moves the clock past the timers that were pending when the screen
    // was left, so one that was not stopped would have the time to act.
    EXPECT_FALSE(flashesWithin(2500ms));
    app.rest();
    EXPECT_EQ(app.topScreen(), "blank");
    EXPECT_EQ(app.alert(), "");
    EXPECT_EQ(radii().size(), requests);
  }
}

TEST_F(RadarSearch, ClosesOnlyItselfWhenAnotherScreenCameOverIt) {
  standInFor<routes::ContentDetail>(app);
  network.answer("getRadarOverview", nothing);
  openRadar();
  // The failure is showing and the radar has not yet closed itself. The detail is then opened on
  // top, and the closing falls due while the radar is no longer the top screen.
  app.wait(6500ms);
  app.app().go(routes::ContentDetail{});
  app.rest();
  EXPECT_EQ(app.topScreen(), "scenes.sc_content_detail");
  EXPECT_EQ(app.ui().mc_home.size(), 3) << "the home, the blank screen and the detail";
  // One step back from the detail leads to the blank screen, so the radar has gone from between
  // them.
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "blank");
}

TEST_F(RadarSearch, ShowsEachGroupWithHitsAndAWayToTheRestAboveThree) {
  standInFor<routes::RadarMore>(app);
  // The course group carries a place but counts zero, and is left out by its count. The sights
  // include an element of an unknown type, which must not upset the rest. Three hits get no more
  // row, four do.
  const Json answer = Json::object(
      {{"result_course", Json::object({{"course", group("Empty", 0, {place("Ghost")})}})},
       {"result_content",
        Json::object(
            {{"travel", group("Sights", 3, {place("Palace"), Json::object({{"element_type", "odd"}})})}})},
       {"result_stamp", Json::object({{"stamp", group("Tours", 4, {tour("Gates")})}})}});
  network.answer("getRadarOverview", answer);
  openRadar();
  app.rest();
  EXPECT_TRUE(app.sees("Sights(3)"));
  EXPECT_FALSE(app.sees("Empty(0)"));
  EXPECT_FALSE(app.sees("Ghost"));
  app.scrollTo("Tours(4)");
  const auto more = app.find(app.message("more"));
  ASSERT_TRUE(more);
  EXPECT_GT(more->bounds.top, app.find("Tours(4)")->bounds.top) << "the only more row is that of the tours";

  app.press(app.message("more"));
  const auto* list = app.ui().mc_home.getParam<routes::RadarMore>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->title, "Tours");
  EXPECT_EQ(list->searchType, "stamp");
  // The radar searches around a position, so it has no regions to pass on. The list opened from
  // the region search does get them.
  EXPECT_THAT(list->code_citys, IsEmpty());
}

TEST_F(RadarSearch, OpensToursAndPlacesOnTheHomeTabWhicheverTabItIsOn) {
  standInFor<routes::StampDetail, routes::ContentDetail>(app);
  const Json answer =
      Json::object({{"result_content", Json::object({{"travel", group("Sights", 1, {place("Palace")})}})},
                    {"result_stamp", Json::object({{"stamp", group("Tours", 1, {tour("Gates")})}})}});
  network.answer("getRadarOverview", answer);
  network.answer("getStampDetail", Json::object({{"stamp_info", Json::object({{"id", "tour-Gates"}})}}));
  network.answer("getContentDetail", Json::object({{"content_info", Json::object({{"id", "Palace"}})}}));
  // Takes the blank screen off the home tab first. The radar then opens on the second tab, whose
  // stack grows to two and has to keep that size while the details open on the home tab.
  app.pressBack();
  app.selectTab(2);
  openRadar();
  app.rest();
  ASSERT_EQ(app.ui().mc_travel.size(), 2);

  app.scrollTo("Gates");
  app.press("Gates");
  EXPECT_EQ(network.last("getStampDetail")["stamp_id"], "tour-Gates");
  // Opened from a search, a tour has no history to name. An empty field and a missing one are both
  // accepted.
  EXPECT_THAT(network.last("getStampDetail")["history_id"], testing::AnyOf("", "<absent>"));
  EXPECT_TRUE(app.ui().mc_home.getParam<routes::StampDetail>());

  app.selectTab(2);
  app.scrollTo("Palace");
  app.press("Palace");
  EXPECT_EQ(network.last("getContentDetail")["content_id"], "Palace");
  EXPECT_TRUE(app.ui().mc_home.getParam<routes::ContentDetail>());
  EXPECT_EQ(app.ui().mc_travel.size(), 2);
}

class RadarList : public testing::Test {
 protected:
  void SetUp() override {
    app.launch();
    network.clearLog();
  }

  void openList(const std::string& kind, CityCodes cities = {}) {
    app.open(routes::RadarMore{"Hits", kind, std::move(cities)});
  }
  // Scrolls much further than the page is long, so the list reaches its end whatever the height of
  // its rows, and then gives the request and its answer 400 ms.
  void pullAtTheEnd() {
    app.wheel({160, 300}, {0, -5000});
    app.wait(400ms);
  }
  // Submits the filter with its choices untouched, which is enough to start the list again from
  // index 0.
  void submitFilter() {
    app.press("btn_filter_a.png");
    app.press("btn_submit.png");
  }
  std::string lastFilter() const { return network.last("getRadarList")["filter_option"]; }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(RadarList, AsksForItsKindInTheRegionsItWasGiven) {
  // The filter depends on the kind: travel sends all its types, a course its own two, and a stamp
  // has no type field. The regions are sent as given, and as an empty list when there are none.
  const std::tuple<const char*, CityCodes, const char*> cases[] = {
      {"travel", {}, R"({"city":[],"sort":"local","type":["6","5","4","3","2","1"]})"},
      {"stamp", {}, R"({"city":[],"sort":"local"})"},
      {"course",
       {Id{"jongno"}, Id{"jung"}},
       R"({"city":["jongno","jung"],"sort":"local","type":["general","festival"]})"},
  };
  network.answer("getRadarList", page("None", 0));
  for (const auto& [kind, cities, filter] : cases) {
    openList(kind, cities);
    EXPECT_EQ(network.last("getRadarList")["lastIndex"], "0");
    EXPECT_EQ(network.last("getRadarList")["search_type"], kind);
    EXPECT_EQ(lastFilter(), filter);
    EXPECT_FALSE(app.sees(app.message("not_result_search"))) << "an empty first page says nothing";
    app.press("btn_filter_a.png");
    EXPECT_FALSE(app.sees("btn_region_a.png"));
    app.press("btn_filter_a.png");
    EXPECT_TRUE(app.sees("Hits"));
  }

  // Without a location the list cannot be sorted by nearness, so the order changes from "local" to
  // "latest".
  app.setLocationOn(false);
  app.rest();
  openList("experience", {Id{"jongno"}});
  EXPECT_THAT(lastFilter(), HasSubstr(R"("city":["jongno"],"sort":"latest")"));
  app.press("btn_filter_a.png");
  app.press("btn_submit.png");
  EXPECT_THAT(lastFilter(), HasSubstr(R"("city":["jongno"],"sort":"latest")")) << "the regions stay";
}

TEST_F(RadarList, FromTheRadarAndTheRegionSearch) {
  network.answer("getRadarList", page("Hit", 1));
  // A count of four is the smallest that brings up the more row through which both lists are
  // opened here.
  network.answer("getRadarOverview", sights(4));
  app.app().go(routes::Radar{});
  app.rest();
  app.press(app.message("more"));
  ASSERT_EQ(app.topScreen(), "scenes.sc_radar_more");
  EXPECT_TRUE(app.sees("Sights"));
  EXPECT_EQ(network.last("getRadarList")["search_type"], "travel");
  EXPECT_THAT(lastFilter(), HasSubstr(R"("city":[])"));

  network.answer("getRegionRadarOverview", sights(4));
  app.open(routes::SearchRegion{{Id{"busan"}}});
  app.press(app.message("more"));
  ASSERT_EQ(app.topScreen(), "scenes.sc_radar_more");
  EXPECT_THAT(lastFilter(), HasSubstr(R"("city":["busan"])"));
}

TEST_F(RadarList, PagesOnAndConfirmsEachAnswer) {
  network.answer("getRadarList", page("Place", 3));
  openList("travel");
  EXPECT_TRUE(app.sees("Place 1"));
  // The second row has to start between 260_h and 420_h below the first. That leaves the card's
  // height some play but catches rows that overlap or stand too far apart.
  EXPECT_GT(app.find("Place 2")->bounds.top, app.find("Place 1")->bounds.top + 260_h);
  EXPECT_LT(app.find("Place 2")->bounds.top, app.find("Place 1")->bounds.top + 420_h);
  EXPECT_FALSE(app.isLoading());

  network.answer("getRadarList", page("None", 0));
  pullAtTheEnd();
  EXPECT_FALSE(app.ui().TogglePopupLayer.children().empty());
  pullAtTheEnd();
  // One request from the opening and one from each pull. The empty page adds no rows, so the last
  // request still starts at index 3, after the three places already loaded.
  EXPECT_EQ(network.count("getRadarList"), 3);
  EXPECT_EQ(network.last("getRadarList")["lastIndex"], "3") << "an empty page ends nothing";
}

TEST_F(RadarList, FilterClearsAtOnceAndOnlyTheNewestPageCounts) {
  network.answer("getRadarList", page("Old", 2));
  openList("travel");
  network.hold("getRadarList");
  network.answer("getRadarList", page("Stale", 2));
  pullAtTheEnd();

  network.answer("getRadarList", page("Fresh", 1));
  submitFilter();
  EXPECT_FALSE(app.sees("Old 1")) << "before the answer";
  EXPECT_EQ(network.last("getRadarList")["lastIndex"], "0");
  // The two requests are answered in the wrong order: the filter's first, then the older one for
  // the next page. What arrives last belongs to the list that the filter has cleared, and must be
  // dropped.
  network.releaseNewest("getRadarList");
  app.rest();
  network.release("getRadarList");
  app.rest();
  EXPECT_TRUE(app.sees("Fresh 1"));
  EXPECT_FALSE(app.sees("Stale 1"));

  network.answer("getRadarList", page("None", 0));
  submitFilter();
  // After a filter an empty answer is told to the user, whereas an empty first page on opening
  // says nothing.
  EXPECT_TRUE(app.sees(app.message("not_result_search")));
}

}  // namespace
}  // namespace rovido
