/*
 * Drives the app through TestApp and checks the home tab: the start-up and its tutorial, the pull
 * to refresh, the banners, the nearby ticker, the cards and the feed opened from it. A test first
 * lays down what app.network() is to answer, hold back or fail, then acts by drag, tap or wheel,
 * lets the app come to rest, and reads the screen, the request counts or the published state.
 * Answers must be in place before the step that asks for them. A new TestApp is built for each
 * test, and for each phone, screen size or bad value within one, so nothing carries over between
 * cases.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "managers/published.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The proximity banner test moves the phone here to bring up the banner whose text holds " m to ".
constexpr Position nearJongmyo{37.5706, 126.9941};
// Two shapes, since layout faults can depend on the ratio: 1080 x 2160 is 2 high to 1 wide, 640 x
// 1136 only about 1.78.
constexpr Size screens[] = {{640, 1136}, {1080, 2160}};

std::string named(Size pixels) { return toText(pixels.width) + "x" + toText(pixels.height); }

// Wraps the items as an answer with a single key: listOf("near_content", {}) gives an object whose
// near_content is an empty array, which is not the same as an answer without the key.
Json listOf(const char* key, const std::vector<Json>& items) {
  return Json::object({{key, Json::array(items)}});
}

// The length of the pull decides what happens: in these tests 300 refreshes and 240 does not. The
// drag is spread over a second, and the rest afterwards lets the answers come in before the caller
// counts requests.
void pullDown(TestApp& app, double fingerWay) {
  app.drag({160, 40}, {160, 40 + fingerWay}, 1s);
  app.rest();
}

TEST(Home, FirstLaunchLeadsThroughTheTutorialOnce) {
  TestApp app;
  app.start();
  app.rest();
  for (const char* page : {"checkin/01.png", "checkin/02.png", "checkin/03.png"}) {
    EXPECT_TRUE(app.sees(page));
    // A swipe to the left, from x 260 to 60, turns to the next page. The rest is needed before the
    // next page can be looked for.
    app.drag({260, 300}, {60, 300});
    app.rest();
  }
  app.tap(Point{160, 555});
  app.rest();
  EXPECT_TRUE(app.sees("btn_radar_text.png"));
  // The closed tutorial must not leave a back action behind on the home screen, or the next press
  // of back would go to something no longer shown.
  EXPECT_EQ(app.ui().mc_home.top()->backActionCount(), 0);

  // The relaunch shows that the tutorial is remembered as seen: the home tab's button is there
  // without a single swipe.
  app.relaunch();
  app.rest();
  EXPECT_TRUE(app.sees("btn_radar_text.png"));
}

TEST(Home, BuildsItsSectionsInTurnAndOnlyTheLastAnswerEndsTheStartUp) {
  TestApp app;
  auto& network = app.network();
  // Holding these two answers stops the start-up at two points, so that the state between them can
  // be checked.
  network.hold("getScreenMain");
  network.hold("getBestCourse");
  app.start();
  app.rest();
  EXPECT_EQ(network.count("getMainBanner"), 1);
  EXPECT_EQ(network.last("getFeed")["page_size"], "5");
  // The best courses are asked for only once getScreenMain has been answered, which is still held
  // here.
  EXPECT_EQ(network.count("getBestCourse"), 0);

  network.release("getScreenMain");
  app.rest();
  EXPECT_EQ(network.count("getBestCourse"), 1);
  // The intro stays up, and the tutorial stays away, while the last answer is outstanding.
  EXPECT_TRUE(app.ui().IntroLayer.state());
  EXPECT_FALSE(app.sees("checkin/01.png"));

  network.release("getBestCourse");
  app.rest();
  EXPECT_FALSE(app.ui().IntroLayer.state());
  EXPECT_TRUE(app.sees("checkin/01.png"));
  EXPECT_FALSE(app.app().published.BEST_COURSE.empty());

  // A refresh brings the best courses anew, and nothing of the start-up again.
  app.pressBack();
  network.answer("getBestCourse", listOf("course_info", {Json::object({{"id", "new"}, {"title", "New"}})}));
  pullDown(app, 300);
  // One course, not the old ones plus one: a refresh replaces the list.
  ASSERT_EQ(app.app().published.BEST_COURSE.size(), 1);
  EXPECT_EQ(app.app().published.BEST_COURSE.front().title, "New");
  EXPECT_FALSE(app.sees("checkin/01.png"));
  EXPECT_EQ(app.alert(), "");
}

TEST(Home, EmptyAnswersStillEndTheStartUpAndARefresh) {
  TestApp app;
  // These objects lack even the list keys. The sections that follow must still be asked for, or
  // the intro and the loading sign would stay for good.
  for (const char* method : {"getMainBanner", "getScreenMain", "getFeed"})
    app.network().answer(method, Json::object({}));
  app.launch();
  pullDown(app, 300);
  // One request from the launch and one from the refresh.
  EXPECT_EQ(app.network().count("getBestCourse"), 2);
  EXPECT_FALSE(app.isLoading());
  app.scrollTo("thumb_login.jpg");
  // Nobody is logged in after a plain launch, so no recommendations are asked for.
  EXPECT_EQ(app.network().count("getRecommend"), 0);
}

TEST(Home, CardsBuiltBeforeTheFirstPositionShowTheirDistanceOnceItComes) {
  for (const Os phone : {Os::android, Os::iphone}) {
    TestApp app({.phone = phone});
    app.launch();
    app.wait(2s);
    app.scrollTo("Jinju Lantern Festival");
    EXPECT_TRUE(app.sees("282km")) << app.tree();
  }
}

// Both stand in the top right corner. The search button lies wholly under the close button, so that no part
// of it shows beside the close button or takes a tap meant for it.
TEST(Home, ProximityBannerCoversTheSearchButtonWithItsCloseButton) {
  for (const Size pixels : screens) {
    TestApp app({.screen = pixels});
    app.launch();
    // Measured before the move, while the button is not yet covered.
    const Rect search = app.find("btn_search_a.png")->bounds;
    app.moveTo(nearJongmyo);
    app.wait(6s);
    ASSERT_TRUE(app.sees(" m to ")) << named(pixels);
    EXPECT_TRUE(app.find("btn_close_c.png")->bounds.contains(search)) << named(pixels);

    // Half a unit above the search button's lower edge, where a close button that is too short
    // would let the tap through. The search would then open, and the top screen would no longer be
    // the home tab.
    app.tap(Point{search.center().x, search.bottom - 0.5});
    app.wait(1s);
    EXPECT_FALSE(app.sees(" m to ")) << named(pixels);
    EXPECT_EQ(app.topScreen(), "scenes.sc_home") << named(pixels);
  }
}

// The banners are drawn for 640 x 560 and cover the carousel, which on a longer screen cuts off their sides
// and brings their titles nearer the button. The sample banners keep their titles between x 64 and 504.
TEST(Home, BannerTitlesEndBeforeTheSearchButton) {
  for (const Size pixels : screens) {
    TestApp app({.screen = pixels});
    app.launch();
    const Rect carousel = app.find("banner_1_US.jpg")->bounds;
    // The larger ratio is the one that fills the carousel both ways. At 320 x 280 both ratios are
    // 0.5; at 320 x 420 the height gives 0.75, and the picture, then 480 wide, loses 80 on either
    // side.
    const double scale = std::max(carousel.width() / 640, carousel.height() / 560);
    // The titles end at 504, which is 184 right of the picture's middle at 320. With a scale of
    // 0.75 that is 138 right of the carousel's centre.
    EXPECT_LE(carousel.center().x + (504 - 320) * scale, app.find("btn_search_a.png")->bounds.left)
        << named(pixels);
  }
}

TEST(Home, OnlyALongPullRefreshes) {
  TestApp app;
  app.launch();
  const size_t objects = app.ui().objectCount();
  pullDown(app, 240);
  EXPECT_EQ(app.network().count("getMainBanner"), 1);

  // With the last answer of the refresh held back, the loading sign can be seen to stay until it
  // comes.
  app.network().hold("getBestCourse");
  pullDown(app, 300);
  EXPECT_EQ(app.network().count("getMainBanner"), 2);
  EXPECT_TRUE(app.isLoading());
  app.network().release("getBestCourse");
  app.rest();
  EXPECT_FALSE(app.isLoading());
  EXPECT_NEAR(app.ui().objectCount(), objects, 10);  // the ticker's line comes and goes
}

// A degree of latitude is about 111 km, so 0.01386 is roughly 1.5 km, 0.018 is 2 km and 0.1 is 11
// km, which is out of reach. "Fourth" is near enough at about 1.1 km, but comes after the first
// three. The numbers shown count the places left: "Also near" is third in the answer and 2 in the
// ticker.
TEST(Home, TickerShowsThoseOfTheFirstThreePlacesThatAreInReach) {
  const auto place = [](const char* title, double degreesNorth) {
    return Json::object(
        {{"id", title}, {"title", title}, {"mapy", 37.5665 + degreesNorth}, {"mapx", 126.978}});
  };
  TestApp app;
  app.network().answer("tracking",
                       listOf("near_content", {place("Near", 0.01386), place("Far", 0.1),
                                               place("Also near", 0.018), place("Fourth", 0.01)}));
  app.launch();
  // The ticker shows one line at a time, so it is sampled for 15 seconds. The set drops repeats
  // and sorts the lines, which gives ElementsAre a fixed order.
  std::set<std::string> lines;
  for (int i = 0; i < 60; ++i) {
    app.wait(250ms);
    const auto texts = app.texts();
    // The ticker's texts come first on the screen as number, distance and title. Samples taken
    // while no line stands are skipped by the test for a distance.
    if (texts.size() >= 3 && texts[1].ends_with("m"))
      lines.insert(texts[0] + " " + texts[2] + " " + texts[1]);
  }
  EXPECT_THAT(lines, ElementsAre("1 Near 1.5km", "2 Also near 2km"));

  app.setLocationOn(false);
  app.wait(6s);
  app.press(app.message("warning_on_gps"));
  EXPECT_EQ(app.alert(), app.message("rovido_function_use_gps_on"));
}

TEST(Home, TickerSaysSoWhenThereIsNowhereToCheckIn) {
  TestApp app;
  app.network().answer("getNearCheckin", listOf("near_content", {}));
  app.launch();
  app.press("title_right_now.png");
  EXPECT_EQ(app.alert(), app.message("not_found_neal_travel"));
  EXPECT_FALSE(app.isLoading());
}

TEST(Home, RecommendsThreePlacesToAMemberWhoTookTheTest) {
  std::vector<Json> places;
  for (const char* title : {"One", "Two", "Three", "Four"})
    places.push_back(Json::object({{"id", title}, {"title", title}}));
  TestApp app;
  app.network().answer("getRecommend", listOf("content_info", places));
  app.launchAsMember();
  app.scrollTo("Three");
  EXPECT_THAT(app.texts(), Contains("Two"));
  // The server answers with four places, and the home tab stops at three.
  EXPECT_FALSE(app.sees("Four"));
  EXPECT_LT(app.network().last("getRecommend")["recommend_1"],
            app.network().last("getRecommend")["recommend_2"]);
}

// The sample server's home sections, with one member of one card written as the JSON text `raw`.
std::string withRawMember(const std::string& answer, const std::string& id, const std::string& key,
                          const std::string& raw) {
  // Stands in for the raw text while the answer is encoded, since NaN or a broken character could
  // not be relied on to pass through the encoder unchanged. It must not occur anywhere else in the
  // answer.
  const std::string marker = "a raw value";
  std::vector<Json> cards;
  for (const Json& card : Json::decode(answer)["response"]["main_info"].items()) {
    Json::Members members = card.members();
    if (card["id"].text() == id)
      std::erase_if(members, [&](const auto& member) { return member.first == key; });
    if (card["id"].text() == id) members.emplace_back(key, marker);
    cards.push_back(Json::object(members));
  }
  const Json spoiled = Json::object({{"status", "ok"}, {"response", listOf("main_info", cards)}});
  // The encoded marker includes its quotes, so these go too: NaN ends up bare, while a raw title
  // brings its own quotes.
  return replaceAll(spoiled.encode(), Json(marker).encode(), raw);
}

TEST(Home, ABadValueInOneCardLeavesTheRestOfTheSectionsOnScreen) {
  const struct {
    const char* key;
    const char* raw;
    const char* title;  // of the spoiled card
  } cases[] = {
      {"title", "\"Jinju Lantern Fest\xC3\"", "Jinju Lantern Fest\uFFFD"},  // cut inside a character
      {"title", R"("Jinju \ud800 Festival")", "Jinju \uFFFD Festival"},
      {"title", R"("Jinju \udc00 Festival")", "Jinju \uFFFD Festival"},
      {"mapy", "NaN", "Jinju Lantern Festival"},
      {"mapy", "Infinity", "Jinju Lantern Festival"},
      {"mapy", "-Infinity", "Jinju Lantern Festival"},
      {"mapy", "1e400", "Jinju Lantern Festival"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    TestApp app;
    app.network().tamper = [&c](const harness::LoggedRequest& request, RequestEvent& answer) {
      if (request.name == "getScreenMain")
        answer.response = withRawMember(answer.response, "jinju-lanterns", c.key, c.raw);
      return 0ms;
    };
    app.launch();
    app.wait(2s);  // for the first position, which gives each card its distance
    ASSERT_EQ(app.alert(), "");
    for (const char* title : {"A Week on Jeju", "A Day in Royal Seoul", "Dinner at the Market"})
      app.scrollTo(title);
    app.scrollTo(c.title);
    EXPECT_TRUE(app.sees("D-12")) << "the rest of the spoiled card";
    // The distance must be missing exactly when the latitude is the spoiled value. The string_view
    // makes this a comparison of characters, where two const char* would compare addresses.
    EXPECT_EQ(app.sees("282km"), c.key != std::string_view("mapy"))
        << "a number that no double holds is none";
    for (const char* title : {"Gyeongju Stamp Tour", "Moon Gate Guest House"}) app.scrollTo(title);
    EXPECT_EQ(app.alert(), "");
  }
}

TEST(Home, FeedAsksAgainAfterAFailedPage) {
  TestApp app;
  app.launch();
  app.press(app.message("realtime_review"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_feed");

  // Clears the requests made so far, so that the 2 expected below is the failed page and its
  // retry.
  app.network().clearLog();
  app.network().fail("getFeed");
  app.wheel({160, 300}, {0, -9000});
  EXPECT_TRUE(app.isLoading());
  app.rest();
  EXPECT_EQ(app.alert(), "");
  EXPECT_FALSE(app.isLoading());

  app.network().restore("getFeed");
  app.wheel({160, 300}, {0, -9000});
  app.rest();
  EXPECT_EQ(app.network().count("getFeed"), 2);
  // The failed page must not move the place from which the feed goes on.
  EXPECT_EQ(app.network().last("getFeed")["last_review_id"], "review-15");
}

}  // namespace
}  // namespace rovido
