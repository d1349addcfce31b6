// The tendency result with its recommendations, and the intro that leads to the test.
#include "managers/published.h"
#include "routes/content.h"
#include "routes/mypage.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

using Scores = std::vector<double>;

// Nature first, food second: the pair 1 and 6.
const Scores natureAndFood{7, 2, 3, 1, 0, 5};

// The numbers are padded to two digits, so titles("Place", 3) gives "Place 01" to "Place 03".
// Below 100 no title is the beginning of another, as "Place 1" would be of "Place 10". A count of
// 0 gives an empty list.
std::vector<std::string> titles(const std::string& prefix, int count) {
  std::vector<std::string> named;
  for (int i = 1; i <= count; ++i) named.push_back(prefix + (i < 10 ? " 0" : " ") + std::to_string(i));
  return named;
}

// Each name serves as both id and title, so a test can find a card by the text it put in the
// answer. An empty list of names still yields the content_info key, with an empty array.
Json recommendations(const std::vector<std::string>& names) {
  std::vector<Json> places;
  for (const std::string& name : names) places.push_back(Json::object({{"id", name}, {"title", name}}));
  return Json::object({{"content_info", Json::array(places)}});
}

class AnalysisScreen : public testing::Test {
 protected:
  void SetUp() override {
    app.launchAsMember();
    standInFor<BlankRoute, routes::AnalysisStep1, routes::ContentDetail>(app);
    app.open(BlankRoute{});
    network.answer("getRecommend", recommendations(titles("Place", 3)));
    network.answer("getContentDetail", Json::object({{"content_info", Json::object({{"id", "fetched"}})}}));
    network.clearLog();
  }

  // The result is published before the screen opens, and nullopt leads to the intro. The reload
  // flag is lowered here, so a test that later finds it raised knows it happened after the
  // opening.
  void openWith(std::optional<Scores> scores, routes::Analysis route = {}) {
    app.app().published.ANALYSIS = std::move(scores);
    app.app().RVN.mypage_is_reload = false;
    app.open(std::move(route));
  }
  template <class Route>
  Route* opened() const {
    return app.ui().currentScene->getParam<Route>();
  }

  // The card titles of that prefix, top to bottom, as the list is wheeled to its end.
  std::vector<std::string> cardsInOrder(const std::string& prefix) {
    std::vector<std::string> order;
    std::vector<std::string> before;
    // The limit of 200 turns only keeps a list that never settles from hanging the test. Normally
    // the loop ends at the comparison of texts below.
    for (int turn = 0; turn < 200; ++turn) {
      std::vector<harness::Seen> cards;
      for (const auto& seen : app.seen()) {
        if (seen.kind == harness::Seen::Kind::text && seen.label.starts_with(prefix + " "))
          cards.push_back(seen);
      }
      // The order in which the harness reports things is not relied on; the position on the screen
      // decides.
      std::ranges::sort(cards, {}, [](const harness::Seen& seen) { return seen.bounds.top; });
      for (const auto& card : cards) {
        // A turn moves the list by a quarter of the screen, so the same card can be met on several
        // turns. It counts once, at its first sighting.
        if (std::ranges::count(order, card.label) == 0) order.push_back(card.label);
      }
      const auto texts = app.texts();
      // A wheel step that changed no text means the end is reached. The list is left there, so a
      // second call in the same test starts from the end, not from the top.
      if (texts == before) break;
      before = texts;
      app.wheel(screen().center(), {0, -screen().h / 4});
      app.rest();
    }
    return order;
  }
  std::optional<Rect> backArrow() const {
    const auto arrow = app.find("btn_back_black_a.png");
    return arrow ? std::optional(arrow->bounds) : std::nullopt;
  }
  void scrollDown() {
    app.wheel(screen().center(), {0, -screen().h / 3});
    app.rest();
  }
  // Step 1 is a stand-in here: it hands back the callback that the test calls once a result is saved.
  Callback<> startedTest() const {
    // The function returns a value, so it can't use ASSERT. When another screen is in front, it
    // reports that and hands back an empty callback instead of reading through a null pointer.
    EXPECT_EQ(app.topScreen(), "scenes.sc_analysis_step_1");
    return opened<routes::AnalysisStep1>() ? opened<routes::AnalysisStep1>()->callBack : Callback<>{};
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(AnalysisScreen, TheTwoStrongestCategoriesChooseThePicturesAndTheRecommendations) {
  // A score's place in the list is its category, counted from 1. In {0, 3, 5, 3, 3, 1} category 3
  // leads with 5, and 2, 4 and 5 tie with 3 points, of which 2 wins. The pair is "2_3", not "3_2":
  // the smaller number is written first, whichever is stronger.
  const struct {
    Scores scores;
    std::string pair;
  } cases[] = {
      {natureAndFood, "1_6"},
      {{0, 1, 8, 2, 8, 0}, "3_5"},
      {{4, 4, 4, 4, 4, 4}, "1_2"},  // ties go to the smaller category
      {{0, 3, 5, 3, 3, 1}, "2_3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pair);
    // The second round shows that opening the screen again sends a new request, and just one, with
    // the same pair.
    for (int time = 0; time < 2; ++time) {
      network.clearLog();
      openWith(c.scores);
      EXPECT_TRUE(app.sees("US/analysis/result/result_" + c.pair + ".png"));
      EXPECT_TRUE(app.sees("US/analysis/result/tag_" + c.pair + ".png"));
      EXPECT_EQ(network.count("getRecommend"), 1);
      const auto request = network.last("getRecommend");
      EXPECT_EQ(request["recommend_1"] + "_" + request["recommend_2"], c.pair);
      app.pressBack();
    }
  }
}

TEST_F(AnalysisScreen, ShowsAtMostFifteenRecommendationsInTheOrderTheyCame) {
  const struct {
    int records;
    // With 20 records the cards end at "Place 15". With 0 the heading is still expected, above an
    // empty list.
    int shown;
  } cases[] = {{20, 15}, {15, 15}, {3, 3}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    network.answer("getRecommend", recommendations(titles("Place", c.records)));
    openWith(natureAndFood);
    EXPECT_TRUE(app.sees(app.message("title_recommend_travel")));
    EXPECT_THAT(cardsInOrder("Place"), ElementsAreArray(titles("Place", c.shown)));
    app.pressBack();
  }
}

TEST_F(AnalysisScreen, ComingBackFromADetailFetchesTheRecommendationsAgainAndReplacesTheCards) {
  openWith(natureAndFood);
  app.scrollTo("Place 01");
  // The answer is changed after the first cards are up, so "Fresh" cards can come from the second
  // request alone.
  network.answer("getRecommend", recommendations(titles("Fresh", 2)));
  app.press("Place 01");
  ASSERT_EQ(app.topScreen(), "scenes.sc_content_detail");
  app.pressBack();
  EXPECT_EQ(network.count("getRecommend"), 2);
  EXPECT_THAT(cardsInOrder("Fresh"), ElementsAreArray(titles("Fresh", 2)));
  EXPECT_THAT(cardsInOrder("Place"), IsEmpty());
}

TEST_F(AnalysisScreen, AnAnswerToAnOlderRequestIsDropped) {
  // Both requests are kept waiting: the first goes out while "Place" cards are the set answer, the
  // second, on the return to the screen, after "Fresh" has replaced them.
  network.hold("getRecommend");
  openWith(natureAndFood);
  network.answer("getRecommend", recommendations(titles("Fresh", 2)));
  app.open(BlankRoute{});
  app.pressBack();
  ASSERT_EQ(network.count("getRecommend"), 2);

  // The newer answer arrives first and the older one last. Without a check of which request an
  // answer belongs to, the late one would overwrite the fresh cards.
  network.releaseNewest("getRecommend");
  app.rest();
  network.release("getRecommend");
  app.rest();
  EXPECT_THAT(cardsInOrder("Fresh"), ElementsAreArray(titles("Fresh", 2)));
  EXPECT_THAT(cardsInOrder("Place"), IsEmpty());
}

TEST_F(AnalysisScreen, AnAnswerAfterTheScreenHasGoneIsDropped) {
  network.hold("getRecommend");
  openWith(natureAndFood);
  app.pressBack();
  ASSERT_EQ(app.topScreen(), "blank");
  // The answer arrives when its screen has already been closed and the blank one is in front.
  network.release("getRecommend");
  app.rest();
  EXPECT_THAT(app.texts(), Not(Contains("Place 01")));
}

TEST_F(AnalysisScreen, InResultModeTheBackArrowScrollsWithTheResultAndTheMoreButtonRedoesTheTest) {
  openWith(natureAndFood);
  const std::optional<Rect> arrow = backArrow();
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(app.sees("btn_more_a.png"));
  scrollDown();
  // The arrow may have left the screen or merely moved; both satisfy this. It would fail if the
  // arrow were still at its old place.
  EXPECT_FALSE(backArrow() && backArrow()->bottom == arrow->bottom);
  EXPECT_FALSE(app.sees("btn_more_a.png"));
  // A whole screen upwards more than undoes the third that was scrolled, so the more button is
  // back for the next press.
  app.wheel(screen().center(), {0, screen().h});
  app.rest();

  // A tap beside the entry, and the back key, only close the menu.
  app.press("btn_more_a.png");
  EXPECT_TRUE(app.sees(app.message("setting_tendency")));
  app.tap(Point{screen().centerX, screen().h - 10});
  app.rest();
  EXPECT_FALSE(app.sees(app.message("setting_tendency")));
  app.press("btn_more_a.png");
  app.pressBack();
  EXPECT_FALSE(app.sees(app.message("setting_tendency")));
  EXPECT_EQ(app.topScreen(), "scenes.sc_analysis");

  // Leaving the test on the way changes nothing.
  app.press("btn_more_a.png");
  app.press(app.message("setting_tendency"));
  // The callback is looked at but not called, which stands for a user who leaves before a result
  // is saved. The old result and the lowered reload flag must then survive.
  EXPECT_TRUE(startedTest());
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_analysis");
  EXPECT_TRUE(app.sees("result_1_6.png"));
  EXPECT_FALSE(app.app().RVN.mypage_is_reload);
}

TEST_F(AnalysisScreen, WithoutAResultTheIntroLeadsToTheTestAndShowsItsResult) {
  bool ownCallBackRan = false;
  // The route carries a callback of its own, so that the end of the test can show that saving a
  // result from the intro doesn't run it.
  openWith(std::nullopt, {.callBack = {app, [&ownCallBackRan] { ownCallBackRan = true; }}});
  EXPECT_TRUE(app.sees(app.message("tendency_open_string2")));
  EXPECT_TRUE(app.sees("analysis/img_pimlo.png"));
  EXPECT_FALSE(app.sees("btn_more_a.png"));
  EXPECT_EQ(network.count("getRecommend"), 0);

  app.press(app.message("start_tendency"));
  const Callback<> saved = startedTest();
  // The callback takes no arguments, so the new result has to be published before it is called, as
  // the screen has no other way to get it.
  app.app().published.ANALYSIS = natureAndFood;
  saved();
  app.pressBack();

  EXPECT_FALSE(app.sees(app.message("tendency_open_string2")));
  EXPECT_FALSE(app.sees(app.message("start_tendency")));
  EXPECT_TRUE(app.sees("US/analysis/result/result_1_6.png"));
  EXPECT_FALSE(app.sees("btn_more_a.png"));
  EXPECT_TRUE(app.app().RVN.mypage_is_reload);
  EXPECT_EQ(network.last("getRecommend")["recommend_2"], "6");
  const std::optional<Rect> arrow = backArrow();
  ASSERT_TRUE(arrow);
  // Collecting the cards wheels the list to its end, which is what gives the comparison of the
  // arrow's position below its meaning.
  EXPECT_THAT(cardsInOrder("Place"), ElementsAreArray(titles("Place", 3)));
  EXPECT_EQ(backArrow(), arrow);  // it stayed over the list
  EXPECT_FALSE(ownCallBackRan);
}

TEST(AnalysisEntries, TheMyPageBadgeAndTheHomeBoxOpenTheResult) {
  TestApp app;
  app.launchAsMember();
  // The pair is worked out from the launched member's own result, so no scores are fixed here.
  // value() throws if that member has none.
  const auto [first, second] = calcAnalisys(app.app().published.ANALYSIS.value());
  const std::string pair = std::to_string(first) + "_" + std::to_string(second);

  app.selectTab(5);
  // The badge uses the picture from the GLOBAL folder, while the opened screen shows the one from
  // US; the full paths tell them apart.
  app.press("GLOBAL/analysis/result/result_" + pair + ".png");
  EXPECT_EQ(app.topScreen(), "scenes.sc_analysis");
  EXPECT_TRUE(app.sees("US/analysis/result/result_" + pair + ".png"));
  app.pressBack();

  app.selectTab(1);
  app.scrollTo(app.message("my_recommend_travel"));
  app.press(app.message("my_recommend_travel"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_analysis");
  EXPECT_TRUE(app.sees("US/analysis/result/tag_" + pair + ".png"));
}

}  // namespace
}  // namespace rovido
