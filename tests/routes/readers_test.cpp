// Reading each route from the params that the driver's open gives it.
#include "routes/all.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace rovido::routes {
namespace {

using testing::ElementsAre;

// The route can't be deduced from the text, so callers name it.
template <class Route>
Route readFrom(const char* params) {
  return readRoute<Route>(Json::decode(params));
}

// The list is passed just for its types: the fold reads each route in turn from an empty object. A
// route that readRoute can't handle already fails to compile here.
template <class... Route>
void readEachFromNothing(List<Route...>) {
  (readRoute<Route>(Json::object({})), ...);
}

TEST(RouteReaders, EveryRouteReadsFromNoParamsAtAll) { readEachFromNothing(All{}); }

TEST(RouteReaders, EveryScreenIsOneOfTheKnownRoutes) {
  const TestApp app;
  // This goes from the registered screens to the known routes, so a screen registered under an
  // unknown path is named in the failure.
  for (const auto& [path, loader] : app.ui().routes.loaders()) EXPECT_TRUE(isRoute(path)) << path;
  EXPECT_FALSE(isRoute("scenes.sc_nowhere"));
}

// A null counts as absent, so detail stays "-" while the title beside it is read. A value of the
// wrong type does too: the text "yes" is no boolean, and is_vr stays false.
TEST(RouteReaders, AnAbsentParamKeepsTheRoutesOwnDefault) {
  const auto bare = readFrom<InfoDetail>("{}");
  EXPECT_EQ(bare.title, "DETAIL");
  EXPECT_EQ(bare.detail, "-");
  EXPECT_EQ(readFrom<InfoDetail>(R"({"title": "Hours", "detail": null})").title, "Hours");
  EXPECT_EQ(readFrom<InfoDetail>(R"({"title": "Hours", "detail": null})").detail, "-");

  EXPECT_EQ(readFrom<ContentDetail>("{}").course_info, std::nullopt);
  EXPECT_EQ(readFrom<TravelGoodsDetail>("{}").sort_type, Sort::latest);
  EXPECT_FALSE(readFrom<Webview>(R"({"is_vr": "yes"})").is_vr);
}

TEST(RouteReaders, RecordsReadAsInTheServersAnswers) {
  // Coordinates are read from text as well as numbers, and mapy comes first in Position although
  // it is named y. The id 7 arrives as a number and compares equal to the text "7"; that it was a
  // number is kept in isNumber.
  const auto detail = readFrom<ContentDetail>(
      R"({"info": {"id": 7, "title": "Bukchon", "mapy": "37.58", "mapx": 126.98},
          "course_info": {"id": "royal-seoul", "child_travels": [{"id": "gyeongbokgung"}]}})");
  EXPECT_EQ(detail.info.id, Id{"7"});
  EXPECT_TRUE(detail.info.id.isNumber);
  EXPECT_EQ(detail.info.title, "Bukchon");
  EXPECT_EQ(detail.info.position, (Position{37.58, 126.98}));
  // An assertion that ends the test, because the next line dereferences the optional.
  ASSERT_TRUE(detail.course_info);
  EXPECT_EQ(detail.course_info->child_travels.at(0).id, Id{"gyeongbokgung"});

  const auto feed = readFrom<Feed>(R"({"feed_info": [{"id": "r1"}, {"id": "r2", "rating_score": "4"}]})");
  ASSERT_EQ(feed.feed_info.size(), 2U);
  EXPECT_EQ(feed.feed_info[1].rating_score, 4);

  const auto checkins = readFrom<Checkin>(R"({"checkin_info": [{"id": "k1", "is_review_write": false}],
                                              "user_id": "mina"})");
  // The list's own records are read by their fields here, while user_id beside the list belongs to
  // the route.
  EXPECT_FALSE(checkins.checkin_info.at(0).is_review_write);
  EXPECT_EQ(checkins.user_id, Id{"mina"});
}

TEST(RouteReaders, PlainParamsReadByTheirType) {
  EXPECT_EQ(readFrom<TravelGoodsDetail>(R"({"title": "Near", "sort_type": "local"})").sort_type, Sort::local);
  EXPECT_EQ(readFrom<TravelGoodsDetail>(R"({"sort_type": "hit"})").sort_type, Sort::hit);
  // One list may mix text and numbers; each id remembers which it was, so 26 keeps isNumber.
  const auto codes = readFrom<SearchRegion>(R"({"code_citys": ["11", 26]})").code_citys;
  EXPECT_THAT(codes, ElementsAre(Id{"11"}, Id{"26"}));
  EXPECT_TRUE(codes.at(1).isNumber);
  EXPECT_TRUE(readFrom<Webview>(R"({"url": "https://example.com", "is_vr": true})").is_vr);
  EXPECT_TRUE(readFrom<Intro>(R"({"reboot": true})").reboot);

  // A place's position comes as `lat` and `lon`.
  const auto route = readFrom<MapNavi>(R"({"title": "Bukchon", "lat": 37.58, "lon": "126.98"})");
  EXPECT_EQ(route.target, (Position{37.58, 126.98}));
  // With no `lon` the latitude is still taken and the other half stays 0; the position isn't
  // dropped as a whole.
  const auto place = readFrom<MapTravelEtc>(R"({"id": "bukchon", "lat": 37.58})");
  EXPECT_EQ(place.id, Id{"bukchon"});
  EXPECT_EQ(place.position, (Position{37.58, 0}));
}

}  // namespace
}  // namespace rovido::routes
