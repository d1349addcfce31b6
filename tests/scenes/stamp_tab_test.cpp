/*
 * Runs the whole app as a member against a fake transport and checks what makes the stamp list
 * load again. The fixture loads one tour titled "First"; a test then changes the answer, so a new
 * title or a further request proves a reload. Reloads start again at index 0.
 */
#include "managers/published.h"
#include "support/test_app.h"

namespace rovido {
namespace {

Json oneTour(const std::string& title) {
  return Json::object({{"stamp_info", Json::array({Json::object({{"id", "tour"}, {"title", title}})})}});
}

class StampTab : public testing::Test {
 protected:
  void SetUp() override {
    network.answer("getStampList", oneTour("First"));
    app.launchAsMember();
    app.selectTab(3);
  }

  TestApp app;
  // Bound to a member of app, so app has to be declared first.
  harness::FakeTransport& network = app.network();
};

TEST_F(StampTab, StartingATourReloadsIt) {
  EXPECT_EQ(network.last("getStampList")["filter_option"], R"({"city":[],"sort":"latest"})");
  network.answer("getStampList", oneTour("Started"));
  app.app().published.refreshStampList();
  app.rest();
  EXPECT_EQ(network.last("getStampList")["lastIndex"], "0");
  EXPECT_TRUE(app.sees("Started"));
  EXPECT_FALSE(app.sees("First"));
}

// Nothing in the app calls either yet.
TEST_F(StampTab, TheStampAndCourseTabsPublishHowToEmptyTheirLists) {
  app.app().published.deleteStampList();
  app.rest();
  EXPECT_FALSE(app.sees("First"));
  app.app().published.deleteCourseList();
  app.selectTab(2);
  EXPECT_THAT(app.texts(), testing::ElementsAre(app.message("title_course")));
}

TEST_F(StampTab, ACheckInReloadsItWithItsFilterWhileAnotherTabShows) {
  // Far from the shrine used below: 0.5746 degrees of latitude is about 64 km, so no check-in can
  // start here.
  app.moveTo({37.0, 127.0});
  app.wait(1000ms);
  app.press("btn_filter_a.png");
  app.press("sort_distance_a.png");
  app.press("btn_submit.png");
  app.selectTab(1);

  network.answer("getStampList", oneTour("Stamped"));
  app.moveTo({37.5746, 126.9941});  // the shrine, which the member has not visited
  app.wait(6000ms);
  // The first load, the one after submitting the filter, and the check-in's.
  EXPECT_EQ(network.count("getStampList"), 3);
  EXPECT_EQ(network.last("getStampList")["lastIndex"], "0");
  EXPECT_EQ(network.last("getStampList")["filter_option"], R"({"city":[],"sort":"local"})");
}

}  // namespace
}  // namespace rovido
