/*
 * Runs the course list on the second tab against a fake server. The first page is answered before
 * the launch; after that each test changes the next answer and then pulls at the end of the list
 * or submits the filter, which loads the list anew. The tests read the requests' paging index and
 * filter as well as the screen. They also cover answers that come in the wrong order, the rules of
 * the filter box, painting at rest and the back key.
 */
#include <QImage>

#include "support/paged_list_steps.h"

namespace rovido {
namespace {

// The prefix tells the pages apart on screen, as in "First 1" and "Second 2". A count of 0 gives
// the empty page that ends the paging.
Json courses(const std::string& prefix, int count) {
  std::vector<Json> list;
  for (int i = 1; i <= count; ++i) {
    list.push_back(Json::object({{"id", prefix + std::to_string(i)},
                                 {"title", prefix + " " + std::to_string(i)},
                                 {"image_thumbnail", "http://sample.test/photos/peak.jpg"}}));
  }
  return Json::object({{"course_info", Json::array(list)}});
}

class CourseTab : public testing::Test {
 protected:
  void SetUp() override {
    network.answer("getCourseList", courses("First", 3));
    app.launch();
    app.selectTab(2);
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(CourseTab, PagesUntilAPageIsEmptyAndAgainAfterAReload) {
  EXPECT_EQ(network.last("getCourseList")["filter_option"],
            R"({"city":[],"sort":"latest","type":["general","festival"]})");
  network.answer("getCourseList", courses("Second", 2));
  pullAtTheEnd(app);
  EXPECT_EQ(network.last("getCourseList")["lastIndex"], "3");

  network.answer("getCourseList", courses("None", 0));
  pullAtTheEnd(app);
  // The empty page was the third request, so this second pull sends nothing and the count stays at
  // 3.
  pullAtTheEnd(app);
  EXPECT_TRUE(app.sees("Second 2"));
  EXPECT_EQ(network.count("getCourseList"), 3);

  submitFilter(app);
  EXPECT_TRUE(app.sees(app.message("not_result_search")));
  network.answer("getCourseList", courses("Third", 3));
  submitFilter(app);
  EXPECT_FALSE(app.sees(app.message("not_result_search")));
  pullAtTheEnd(app);
  // The index counts the reloaded list's three courses alone, and the reload has lifted the stop
  // set by the empty page.
  EXPECT_EQ(network.last("getCourseList")["lastIndex"], "3");
}

TEST_F(CourseTab, DropsAPageThatWasAskedForBeforeTheReload) {
  network.hold("getCourseList");
  network.answer("getCourseList", courses("Stale", 2));
  pullAtTheEnd(app);
  pullAtTheEnd(app);
  // The first page and one more: the second pull is ignored while a page is awaited.
  EXPECT_EQ(network.count("getCourseList"), 2);
  EXPECT_FALSE(app.sees("menu/btn_home_a.png"));

  network.answer("getCourseList", courses("Fresh", 1));
  submitFilter(app);
  // The reload is answered first, so the older page arrives when the new list already stands and
  // has to be dropped.
  network.releaseNewest("getCourseList");
  app.rest();
  network.release("getCourseList");
  app.rest();
  EXPECT_TRUE(app.sees("Fresh 1"));
  EXPECT_FALSE(app.sees("Stale 1"));
  EXPECT_TRUE(app.sees("menu/btn_home_a.png"));
}

TEST_F(CourseTab, FilterKeepsOneTypeOnAndLocksDistanceWithoutGps) {
  app.setLocationOn(false);
  app.rest();
  app.press("btn_filter_a.png");
  app.press("sort_distance_a.png");
  app.press("type_general_b.png");
  // General is already off, so switching festival off would leave no type. The alert comes instead
  // and festival stays on; the press on distance has left the sort at latest.
  app.press("type_festival_b.png");
  EXPECT_EQ(app.alert(), app.message("pop_filter_checkbox_default_select_alert"));
  app.press("OK");
  app.press("btn_submit.png");
  EXPECT_EQ(network.last("getCourseList")["filter_option"],
            R"({"city":[],"sort":"latest","type":["festival"]})");
}

TEST_F(CourseTab, AsksForNoPaintWhileItRestsThoughTheHomeTabMovesUnseen) {
  // Painting first settles what was due, so a request for paint afterwards can come just from the
  // 20 seconds of rest.
  app.paint();
  app.wait(20s);
  EXPECT_FALSE(app.ui().needsPaint());
}

TEST_F(CourseTab, BackKeyClosesTheFilterThenLeavesForTheHomeTab) {
  app.press("btn_filter_a.png");
  app.pressBack();
  EXPECT_FALSE(app.sees("btn_submit.png"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_course");

  // This time the filter closes by being submitted, so the back key finds it shut and leaves the
  // tab.
  submitFilter(app);
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
}

}  // namespace
}  // namespace rovido
