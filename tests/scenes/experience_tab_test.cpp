/*
 * Drives the experience tab and the product list behind it against a fake transport, checking the
 * screens shown and the requests logged. The fixture sets its answers before the launch, selects
 * the tab and then clears the log, so request counts in a test start from zero. A later answer for
 * the same request serves the loads that follow it, while hold and release keep a page on its way
 * so that a test can look at the screen in between.
 */
#include "routes/experience.h"
#include "support/paged_list_steps.h"

namespace rovido {
namespace {

// Ids run from 1 to count with titles to match: "First" and 3 give "First 1" to "First 3". A count
// of 0 leaves an empty array under the key, which is the empty page of the list tests.
Json products(const std::string& key, const std::string& prefix, int count) {
  std::vector<Json> list;
  for (int i = 1; i <= count; ++i)
    list.push_back(Json::object({{"id", i}, {"title", prefix + " " + std::to_string(i)}}));
  return Json::object({{key, Json::array(list)}});
}

class ExperienceTab : public testing::Test {
 protected:
  // A banner without a picture is left out, so the strips lead the page.
  void SetUp() override {
    network.answer("getScreenExperience", products("experience_info", "Banner", 1));
    network.answer("getPopularTravelGoods", products("popular_info", "Popular", 5));
    network.hold("getLatestTravelGoods");
    answerPage("First", 3);
    app.launch();
    app.selectTab(4);
    network.clearLog();
  }

  void answerPage(const std::string& prefix, int count) {
    network.answer("getTravelGoodsList", products("experience_info", prefix, count));
  }
  void openList() { app.open(routes::TravelGoodsDetail{.title = "All", .sort_type = Sort::hit}); }
  harness::LoggedRequest lastPage() const { return network.last("getTravelGoodsList"); }

  TestApp app;
  // Bound from app, so it has to be declared after it.
  harness::FakeTransport& network = app.network();
};

TEST_F(ExperienceTab, EachSectionOpensTheListInItsOrderEvenBeforeItsProductsHaveCome) {
  const struct {
    const char *section, *title, *sort;
  } cases[] = {{"hot_travel_goods_product", "hit_top_travel_goods", "hit"},
               {"new_travel_goods_product", "new_top_travel_goods", "latest"},
               {"view_near_travel_goods_product", "view_near_travel_goods_product", "local"}};
  EXPECT_FALSE(app.sees("Banner 1"));
  for (const auto& each : cases) {
    app.press(app.message(each.section));
    ASSERT_EQ(app.topScreen(), "scenes.sc_travel_goods_detail");
    EXPECT_TRUE(app.sees(app.message(each.title)));
    // Compared as text, so the order of the keys and types counts too.
    EXPECT_EQ(lastPage()["filter_option"],
              std::string(R"({"city":[],"sort":")") + each.sort +
                  R"(","type":["food","sport","nature","tour","culture_art","etc"]})");
    app.pressBack();
  }
}

TEST_F(ExperienceTab, TheNearRowOnlyAlertsWithoutGps) {
  app.setLocationOn(false);
  app.rest();
  app.press("btn_go_a.png");
  EXPECT_EQ(app.alert(), app.message("rovido_function_use_gps_on"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_travel_goods");
}

TEST_F(ExperienceTab, ADragOnAProductScrollsItsStripAndOpensNothing) {
  app.drag({280, 150}, {20, 150});
  app.rest();
  EXPECT_TRUE(app.sees("Popular 5"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_travel_goods");
  EXPECT_EQ(network.count("getContentDetail"), 0);
}

TEST_F(ExperienceTab, TheListAsksAgainAfterAnEmptyPageButNotWhileOneIsOnItsWay) {
  openList();
  EXPECT_TRUE(app.sees("menu/btn_home_a.png"));
  answerPage("None", 0);
  network.hold("getTravelGoodsList");
  pullAtTheEnd(app);
  pullAtTheEnd(app);
  // Opening the list made one request and the first pull the other; the second pull adds none
  // while that page is held.
  EXPECT_EQ(network.count("getTravelGoodsList"), 2);

  network.release("getTravelGoodsList");
  app.rest();
  EXPECT_FALSE(app.sees("menu/btn_home_a.png"));
  pullAtTheEnd(app);
  EXPECT_EQ(network.count("getTravelGoodsList"), 3);
  // The first page brought three products and the empty one none, so the next request still starts
  // from 3.
  EXPECT_EQ(lastPage()["lastIndex"], "3");
}

TEST_F(ExperienceTab, AReloadKeepsTheOrderAndClearsOnlyItsOwnList) {
  openList();
  answerPage("Second", 1);
  openList();
  answerPage("None", 0);
  submitFilter(app);
  EXPECT_TRUE(app.sees(app.message("not_result_search")));
  // Two lists are stacked: the reload emptied the upper one, and going back finds the lower with
  // its own products.
  app.pressBack();
  EXPECT_TRUE(app.sees("First 1"));

  answerPage("Fresh", 1);
  app.press("btn_filter_a.png");
  app.press("type_food_b.png");
  app.press("btn_submit.png");
  EXPECT_EQ(lastPage()["lastIndex"], "0");
  EXPECT_EQ(lastPage()["filter_option"],
            R"({"city":[],"sort":"hit","type":["sport","nature","tour","culture_art","etc"]})");
  EXPECT_TRUE(app.sees("Fresh 1"));
  EXPECT_FALSE(app.sees("First 1"));
}

TEST_F(ExperienceTab, TheListHoldsTheOverlayForItsFirstPageAndHidesNobodyElses) {
  network.hold("getTravelGoodsList");
  openList();
  EXPECT_TRUE(app.isLoading());
  network.release("getTravelGoodsList");
  app.rest();
  EXPECT_FALSE(app.isLoading());

  network.hold("getTravelGoodsList");
  pullAtTheEnd(app);
  // Taken after the page request has gone out, so the page's arrival must end its own hold and
  // leave this one.
  const Hold another = app.app().LoadingLayer.hold();
  network.release("getTravelGoodsList");
  app.rest();
  EXPECT_EQ(network.count("getTravelGoodsList"), 2);
  EXPECT_TRUE(app.isLoading());
}

}  // namespace
}  // namespace rovido
