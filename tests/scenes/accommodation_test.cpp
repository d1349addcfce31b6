/*
 * Drives the lodging root and its list through a test app whose network gives prepared answers.
 * The fixture sets the answers, launches the app and clears the request log, so the counts in a
 * test start from its own steps. Tests then press what is on view and compare both the screen and
 * the last list request. Held answers let them choose the order in which replies arrive, to check
 * that late ones are dropped and that the loading overlay is neither left up nor lowered too soon.
 */
#include "routes/lodging.h"
#include "support/paged_list_steps.h"

namespace rovido {
namespace {

// Titles are numbered from 1, so Popular with a count of 2 gives Popular 1 and Popular 2, and
// tests can tell by title which answer is on view. A count of 0 gives an empty list under the key.
Json lodgings(const std::string& key, const std::string& prefix, int count) {
  std::vector<Json> list;
  for (int i = 1; i <= count; ++i)
    list.push_back(Json::object({{"id", i}, {"title", prefix + " " + std::to_string(i)}, {"addr", "Jeju"}}));
  return Json::object({{key, Json::array(list)}});
}

// Compared as text, so the order of the types matters as well.
const std::string allTypes = R"("type":["pension","guest_house","old_house","etc"])";

class Lodging : public testing::Test {
 protected:
  void SetUp() override {
    // Answers are set before the launch, so that no request finds them missing.
    network.answer("getScreenAccommodation", lodgings("accommodation_info", "Banner", 1));
    network.answer("getPopularAccommodation", lodgings("popular_info", "Popular", 2));
    network.answer("getLatestAccommodation", lodgings("latest_info", "Latest", 1));
    answerPage("First", 3);
    app.launch();
    network.clearLog();
  }

  // Replaces the answer for list requests, so a test calls it before the step that asks for the
  // next page.
  void answerPage(const std::string& prefix, int count) {
    network.answer("getAccommodationList", lodgings("accommodation_info", prefix, count));
  }
  void openList() { app.open(routes::AccommodationDetail{.title = "All stays", .sort_type = Sort::latest}); }
  harness::LoggedRequest lastPage() const { return network.last("getAccommodationList"); }

  TestApp app;
  // Refers into app and must therefore be declared after it.
  harness::FakeTransport& network = app.network();
};

TEST_F(Lodging, TheRootOpensOnTheCurrentStackAndEachSectionOpensTheListInItsOrder) {
  app.open(routes::Accommodation{});
  EXPECT_EQ(app.topScreen(), "scenes.sc_accommodation");
  EXPECT_TRUE(app.sees(app.message("accommodation")));
  EXPECT_TRUE(app.sees("menu/btn_travel_a.png"));
  EXPECT_EQ(network.count("getScreenAccommodation"), 1);
  EXPECT_EQ(network.count("getPopularAccommodation"), 1);
  EXPECT_EQ(network.count("getLatestAccommodation"), 1);
  // The banner answer is fetched, as the count above shows, but its title is not put on view.
  EXPECT_FALSE(app.sees("Banner 1"));
  EXPECT_TRUE(app.sees("Popular 2"));

  // Each row gives the message key of the section to press, that of the list's title, and the sort
  // the request must carry.
  const struct {
    const char *section, *title, *sort;
  } cases[] = {{"hot_accommodation", "hit_top_accommodation", "hit"},
               {"new_accommodation", "new_top_accommodation", "latest"},
               {"view_near_accommodation", "near_product", "local"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.section);
    app.press(app.message(each.section));
    ASSERT_EQ(app.topScreen(), "scenes.sc_accommodation_detail");
    EXPECT_TRUE(app.sees(app.message(each.title)));
    EXPECT_FALSE(app.sees("menu/btn_travel_a.png"));
    EXPECT_EQ(lastPage()["lastIndex"], "0");
    // For the first section this is {"city":[],"sort":"hit", followed by all four types: an
    // untouched filter names every type instead of leaving them out.
    EXPECT_EQ(lastPage()["filter_option"],
              std::string(R"({"city":[],"sort":")") + each.sort + R"(",)" + allTypes + "}");
    // Back to the root, where the next section is pressed.
    app.pressBack();
  }

  app.press("btn_back_black_a.png");
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
}

TEST_F(Lodging, TheNearRowOnlyAlertsWithoutGps) {
  app.setLocationOn(false);
  app.open(routes::Accommodation{});
  app.press("btn_go_a.png");
  EXPECT_EQ(app.alert(), app.message("warning_on_gps"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_accommodation");
}

// The root never raises the overlay, so its strips lower nobody's.
TEST_F(Lodging, TheStripsLeaveSomeoneElsesOverlayUp) {
  // Held before the root opens, so both strips are still waiting when the other hold is taken.
  network.hold("getPopularAccommodation");
  network.hold("getLatestAccommodation");
  app.open(routes::Accommodation{});
  EXPECT_FALSE(app.isLoading());
  // Lives until the end of the test, so the overlay must still be up after both strips are filled.
  const Hold another = app.app().LoadingLayer.hold();
  network.release("getPopularAccommodation");
  network.release("getLatestAccommodation");
  app.rest();
  EXPECT_TRUE(app.sees("Latest 1"));
  EXPECT_TRUE(app.isLoading());
}

TEST_F(Lodging, TheListFiltersByLodgingTypePagesOnAndSaysWhenAReloadFindsNothing) {
  openList();
  EXPECT_TRUE(app.sees("All stays"));
  EXPECT_FALSE(app.sees(app.message("not_result_search")));
  EXPECT_TRUE(app.sees("First 1"));
  EXPECT_TRUE(app.sees("Jeju"));

  answerPage("Second", 2);
  pullAtTheEnd(app);
  // Three rows are shown so far, and the next page is asked for from there. The number travels as
  // a string.
  EXPECT_EQ(lastPage()["lastIndex"], "3");
  app.scrollTo("Second 2");
  EXPECT_TRUE(app.sees("Second 2"));

  app.press("btn_filter_a.png");
  // All types start out chosen. The picture names have no underscore inside guesthouse and
  // oldhouse, unlike the values in the request.
  for (const char* type : {"pension", "guesthouse", "oldhouse", "etc"}) {
    EXPECT_EQ(app.find(std::string("type_") + type + "_b.png")->label,
              app.ui().IMG_DIR + "filter/type_accommodation/type_" + type + "_b.png");
  }
  answerPage("None", 0);
  // Pressing a chosen type drops it, so the request below lacks pension and keeps the others in
  // order.
  app.press("type_pension_b.png");
  app.press("btn_submit.png");
  EXPECT_EQ(lastPage()["lastIndex"], "0");
  EXPECT_EQ(lastPage()["filter_option"],
            R"({"city":[],"sort":"latest","type":["guest_house","old_house","etc"]})");
  EXPECT_TRUE(app.sees(app.message("not_result_search")));
  // A reload replaces the rows, even when it brings none.
  EXPECT_FALSE(app.sees("First 1"));
}

TEST_F(Lodging, APageAskedBeforeAReloadOrAnsweredAfterTheListIsGoneIsDropped) {
  openList();
  answerPage("Stale", 2);
  network.hold("getAccommodationList");
  pullAtTheEnd(app);
  answerPage("Fresh", 1);
  submitFilter(app);
  // The opening page, the held next page and the reload.
  EXPECT_EQ(network.count("getAccommodationList"), 3);
  // The reload's answer comes first, and the page asked before it after.
  network.releaseNewest("getAccommodationList");
  app.rest();
  EXPECT_TRUE(app.sees("Fresh 1"));
  network.release("getAccommodationList");
  app.rest();
  EXPECT_TRUE(app.sees("Fresh 1"));
  EXPECT_FALSE(app.sees("Stale 1"));
  EXPECT_FALSE(app.sees("First 1"));

  // A second list goes while its first page is on its way; that page then finds no list. The back key waits
  // for the overlay, so the list is closed as a removal from code would close it.
  answerPage("Late", 1);
  network.hold("getAccommodationList");
  openList();
  EXPECT_TRUE(app.isLoading());
  app.ui().currentScene->backScene();
  app.rest();
  // Makes sure the second list is really gone before its answer is let through.
  ASSERT_EQ(app.ui().currentScene->size(), 2U);
  network.release("getAccommodationList");
  app.rest();
  // The overlay raised for the closed list must come down although nobody is left to show the
  // page.
  EXPECT_FALSE(app.isLoading());
  EXPECT_TRUE(app.sees("Fresh 1"));
  EXPECT_FALSE(app.sees("Late 1"));
}

}  // namespace
}  // namespace rovido
