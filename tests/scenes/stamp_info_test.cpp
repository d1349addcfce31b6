/*
 * Opens the information page of a stamp tour on a blank screen and checks what it shows for the
 * fields of the tour and what its start button does. Each tour is put together from fragments of
 * JSON and read as a server's answer would be, so absent fields are tested as well as false ones.
 * The start closes the page first and then runs the callback given at opening, which the tests
 * record in a Started. The rest covers the two forms of the page: a web page alone, or slides
 * above an overview.
 */
#include "routes/pages.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::UnorderedElementsAre;
using Kind = harness::Seen::Kind;

// A list of JSON fields without braces, to be joined with others by commas and handed to open.
constexpr const char* startable = R"("is_complete": false, "is_can_start": true)";
// The strings below are built from this one, so it has to stay above them: globals of one file are
// initialised from top to bottom.
const std::string photos = "http://sample.test/photos/";
const std::string video = photos + "fortress.jpg";
const std::string firstPicture = photos + "hanok_lane.jpg";
const std::string secondPicture = photos + "beach.jpg";
// One video and two pictures make three slides, the video first, hence "1 / 3" in the tests.
const std::string slides = R"("info_video_thumbnail": ")" + video +
                           R"(", "info_video_url": "http://sample.test/video.html", "info_image": [")" +
                           firstPicture + R"(", ")" + secondPicture + R"("])";
constexpr const char* overview = R"("info_overview": "Five palaces, five stamps")";

// What the start callback of a page left behind.
struct Started {
  int calls = 0;
  std::string uncovering;  // the screen that its stack was showing by then
};

// Opened by the start callback of the detail, as when it sends a guest to the gate.
struct AfterStart {
  static constexpr std::string_view path = "after-start";
};

class StampInfoPage : public testing::Test {
 protected:
  // fields must hold at least one field, since it follows a comma in the object. Without a
  // callback the page is opened as a link would open it.
  void open(const std::string& fields, Action startCallBack = {}) {
    const std::string tour = R"({"id": "palaces", "title": "Palace walk", )" + fields + "}";
    app.open(routes::StampInfoPage{.info = StampInfo::read(Json::decode(tour)),
                                   .startCallBack = std::move(startCallBack)});
  }
  // Keeps a reference to started, which must therefore outlive the page. The screen's name is read
  // inside the callback, as that is the moment that proves whether the page has gone.
  Action countInto(Started& started) {
    return [this, &started] {
      ++started.calls;
      started.uncovering = app.ui().mc_home.getCurrentSceneName();
    };
  }

  std::optional<Rect> webView() const {
    for (const harness::Seen& seen : app.seen()) {
      if (seen.kind == Kind::webView) return seen.bounds;
    }
    return {};
  }
  // Both buttons are the same picture; the previous one is turned round at the left.
  void pressStep(bool forward) {
    std::vector<Point> buttons;
    for (const harness::Seen& seen : app.seen()) {
      if (seen.label.ends_with("btn_next_active.png")) buttons.push_back(seen.bounds.center());
    }
    ASSERT_EQ(buttons.size(), 2);
    // Sorted from left to right, the previous button comes first and the next one second, whatever
    // the order in which they were drawn.
    std::ranges::sort(buttons, {}, &Point::x);
    app.tap(buttons[forward ? 1 : 0]);
    app.rest();
  }
  std::string start() const { return app.message("stamp_detail_began_stamp"); }

  TestApp app;
  // Initialising this member launches the app, so each test begins on the blank screen. It needs
  // app, which is declared before it.
  SceneObject& opener = launchOnBlankScreen(app);
};

TEST_F(StampInfoPage, OffersTheStartOnlyToATourNeverCompletedWithoutARunThatMayStart) {
  // Each refused tour misses one condition of the startable one. An absent is_complete is not the
  // same as false: the start is not offered.
  const struct {
    const char* tour;
    std::string fields;
    bool offered;
  } cases[] = {
      {"running", R"("is_complete": false, "is_can_start": true, "target_stamp_history_id": 7)", false},
      {"complete", R"("is_complete": true, "is_can_start": true)", false},
      {"not startable", R"("is_complete": false, "is_can_start": false)", false},
      {"is_complete absent", R"("is_can_start": true)", false},
      {"startable", startable, true},
  };
  for (const auto& tour : cases) {
    SCOPED_TRACE(tour.tour);
    // The web view is added to every tour because its lower edge shows how much room the start
    // area takes.
    open(tour.fields + R"(, "is_infoWebview": true)");
    EXPECT_EQ(app.sees(start()), tour.offered);
    // The page reaches down to the start area, or to the pixel that stands in for it.
    ASSERT_TRUE(webView());
    EXPECT_DOUBLE_EQ(webView()->bottom, tour.offered ? screen().h - 110_h : screen().h - 1);
    app.press("btn_close_c.png");
    ASSERT_EQ(app.topScreen(), BlankRoute::path);
  }
}

TEST_F(StampInfoPage, TheStartClosesThePageBeforeItCallsTheCallback) {
  standInFor<AfterStart>(app);
  Started started;
  open(startable, [this, count = countInto(started)] {
    // Counts before it moves on, so that the recorded screen is the one the closing page uncovered
    // and not AfterStart.
    count();
    app.app().go(AfterStart{});
  });
  app.press(start());
  EXPECT_EQ(started.calls, 1);
  EXPECT_EQ(started.uncovering, BlankRoute::path);
  EXPECT_EQ(app.topScreen(), AfterStart::path);
  // Going back from AfterStart reaches the blank screen, so the page was really removed and not
  // just covered.
  app.pressBack();
  EXPECT_EQ(app.topScreen(), BlankRoute::path);

  open(startable);  // opened by a link: the start does nothing
  app.press(start());
  EXPECT_EQ(app.topScreen(), routes::StampInfoPage::path);
}

TEST_F(StampInfoPage, EachPageCallsTheCallbackThatItWasOpenedWith) {
  Started first, second;
  open(startable, countInto(first));
  open(startable, countInto(second));
  app.press(start());
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(first.calls, 0);
  // The second page lay on the first, so that is what its closing uncovers; the first is still
  // there with its own callback.
  EXPECT_EQ(second.uncovering, routes::StampInfoPage::path);

  app.press(start());
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(app.topScreen(), BlankRoute::path);
}

TEST_F(StampInfoPage, AWebPageIsAllThatItShowsAndGoesWithIt) {
  // Slides and an overview are given too, and must be ignored: the title and the start are the
  // only texts, and no picture is fetched.
  open(std::string(startable) +
       R"(, "is_infoWebview": true, "info_web_url": "http://sample.test/tour.html", )" + slides + ", " +
       overview);
  ASSERT_FALSE(app.network().pages().empty());
  EXPECT_EQ(app.network().pages().back().url, "http://sample.test/tour.html");
  EXPECT_THAT(app.texts(), UnorderedElementsAre("Palace walk", start()));
  EXPECT_EQ(app.network().count("photos"), 0);
  ASSERT_TRUE(webView());
  EXPECT_DOUBLE_EQ(webView()->top, SCALE::SCENE_TITLE_HEIGHT);

  app.pressBack();
  EXPECT_FALSE(webView());
  // The web view is a native view beside the drawn ones, so it has to be taken off separately when
  // the page goes.
  EXPECT_TRUE(app.ui().mc_home.getNativeDisplay().empty());

  // Without an address the page stays blank.
  const size_t loaded = app.network().pages().size();
  open(R"("is_infoWebview": true)");
  EXPECT_TRUE(webView());
  EXPECT_EQ(app.network().pages().size(), loaded);
}

TEST_F(StampInfoPage, SlidesTheVideoAndThePicturesAboveTheOverview) {
  open(slides + ", " + overview);
  EXPECT_THAT(app.texts(), UnorderedElementsAre("Palace walk", "1 / 3", "Five palaces, five stamps"));
  EXPECT_TRUE(app.sees("stamp_info/btn_play.png"));
  // Each picture is fetched when its slide comes into view.
  EXPECT_EQ(app.network().count("photos"), 1);
  EXPECT_EQ(app.network().last("photos").request.url, video);

  // The slides do not go round: previous on the first stays there, as next does on the third
  // below.
  pressStep(false);
  EXPECT_TRUE(app.sees("1 / 3"));
  pressStep(true);
  EXPECT_TRUE(app.sees("2 / 3"));
  EXPECT_EQ(app.network().last("photos").request.url, firstPicture);
  pressStep(false);
  EXPECT_TRUE(app.sees("1 / 3"));

  app.press("btn_play.png");
  const auto* page = app.ui().mc_home.getParam<routes::Webview>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->url, "http://sample.test/video.html");
  EXPECT_EQ(page->title, "Palace walk");
  app.pressBack();

  pressStep(true);
  pressStep(true);
  pressStep(true);
  EXPECT_TRUE(app.sees("3 / 3"));
  // Three fetches for three slides, although the first picture came into view twice: it is not
  // fetched again.
  EXPECT_EQ(app.network().count("photos"), 3);
  // The viewer takes the pictures without the video.
  app.press("beach.jpg");
  EXPECT_FALSE(app.ui().ViewerLayer.children().empty());
  EXPECT_TRUE(app.sees("2 / 2"));
}

TEST_F(StampInfoPage, AVideoWantsBothItsPictureAndItsAddress) {
  // With only one half of the video given, no slide is made for it. A picture beside it is then "1
  // / 1", and without one nothing but the title is left.
  for (const char* half : {R"("info_video_url": "http://sample.test/video.html")",
                           R"("info_video_thumbnail": "http://sample.test/photos/fortress.jpg")"}) {
    SCOPED_TRACE(half);
    open(std::string(half) + R"(, "info_image": [")" + firstPicture + R"("])");
    EXPECT_TRUE(app.sees("1 / 1"));
    EXPECT_FALSE(app.sees("btn_play.png"));
    app.pressBack();

    open(half);
    EXPECT_THAT(app.texts(), UnorderedElementsAre("Palace walk"));
    app.pressBack();
  }
}

TEST_F(StampInfoPage, WithoutSlidesTheOverviewStartsUnderTheTitleBar) {
  open(std::string(startable) + R"(, "info_image": [])");
  EXPECT_THAT(app.texts(), UnorderedElementsAre("Palace walk", start()));
  EXPECT_FALSE(app.sees("btn_next_active.png"));
  app.pressBack();

  open(overview);
  const auto text = app.find("Five palaces, five stamps");
  ASSERT_TRUE(text);
  // With no slides the text moves up to within 10 of the title bar, leaving no empty space for
  // them.
  EXPECT_NEAR(text->bounds.top, SCALE::SCENE_TITLE_HEIGHT, 10);
}

TEST_F(StampInfoPage, ALongTitleShrinksOnOneLineBetweenTheCloseButtonAndItsTwin) {
  const std::string title(80, 'W');
  app.open(routes::StampInfoPage{.info = {.title = title}});
  const auto seen = app.find(title);
  const auto close = app.find("btn_close_c.png");
  ASSERT_TRUE(seen && close);
  // The close button's width is kept free on both sides, not only where the button is, so that the
  // title can stay centred.
  EXPECT_LE(seen->bounds.width(), screen().w - 2 * close->bounds.width());
  // Lower than the button means a single line of smaller type; a wrapped title would be taller.
  EXPECT_LT(seen->bounds.height(), close->bounds.height());
  EXPECT_NEAR(seen->bounds.center().y, close->bounds.center().y, 1);
}

}  // namespace
}  // namespace rovido
