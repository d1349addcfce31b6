// The course detail and the featured collection's, which share their page.
#include "harness/headless_phone.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/map.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

// Each test hands made-up content straight to the route, so no list screen is needed. The content
// detail and the course map are replaced, so tests look at the parameters they were given and not
// at their pages.
class CollectionDetail : public testing::Test {
 protected:
  void SetUp() override {
    launchOnBlankScreen(app);
    standInFor<routes::ContentDetail, routes::MapCourse>(app);
  }

  void openCourse(std::vector<ContentInfo> places) {
    app.open(routes::CourseDetail{
        {.id = {"royal-seoul"}, .title = "Royal walk", .child_travels = std::move(places)}});
  }
  void openFeatured(std::vector<ContentInfo> contents) {
    app.open(routes::FeaturedDetail{{.id = {"seoul-palaces"}, .child_content = std::move(contents)}});
  }
  // The drag goes 160 units to the left, and the rest lets the cards settle on the next one before
  // anything is checked.
  void swipe() {
    app.drag({260, 350}, {100, 350});
    app.rest();
  }
  // The result is null when the current scene was opened with another kind of route, so check it
  // before reading through it.
  template <class Route>
  const Route* opened() const {
    return app.ui().currentScene->getParam<Route>();
  }

  TestApp app;
  // The reference is taken from app, so app must stay declared above it.
  harness::FakeTransport& network = app.network();
};

TEST_F(CollectionDetail, APlaceShowsItsDatesAndItsDistanceIfItHasThem) {
  using enum DDay::Progress;
  app.moveTo({37.0, 127.0});
  app.wait(1000ms);
  // The first place lies 0.09 of a degree north of the phone on the same meridian; at about 111 km
  // to a degree that makes 10 km. The other two have no position.
  openCourse({{.title = "Ahead", .d_day = DDay{before, 3}, .position = Position{37.09, 127.0}},
              {.title = "Running", .d_day = DDay{ing, 0}},
              {.title = "Over", .d_day = DDay{ended, 0}}});
  EXPECT_TRUE(app.sees("D-3"));
  EXPECT_TRUE(app.sees("10km"));

  swipe();
  EXPECT_THAT(app.texts(), Contains("Running"));
  // A running place gets no date label, and a missing position gives no "GPS Off" either.
  EXPECT_THAT(app.texts(), Not(Contains(testing::AnyOf("D-0", "End", "GPS Off"))));
  swipe();
  EXPECT_TRUE(app.sees("End"));
  EXPECT_THAT(app.texts(), Not(Contains(EndsWith("km"))));
  EXPECT_FALSE(app.sees("icon_local_white.png"));
}

TEST_F(CollectionDetail, APlaceIsHandedOnUnchangedWithItsCourseAndEveryShowCounts) {
  openCourse({{.title = "Palace", .keyword = {"kw1", "kw2", "kw3"}, .isInStamp = true}});
  // The stamp-tour label goes in front and takes one of three places, so kw3 finds no room on the
  // card.
  EXPECT_THAT(app.texts(),
              testing::IsSupersetOf<std::string>({app.message("keyword_stamp_tour"), "kw1", "kw2"}));
  EXPECT_FALSE(app.sees("kw3"));

  app.press("Palace");
  const auto* detail = opened<routes::ContentDetail>();
  ASSERT_TRUE(detail && detail->course_info);
  // The label added for display must not leak into the content that is handed on: it still has its
  // own three keywords.
  EXPECT_THAT(detail->info.keyword, ElementsAre("kw1", "kw2", "kw3"));
  EXPECT_EQ(detail->course_info->title, "Royal walk");

  app.pressBack();
  // The list is exact and in order: one pair for the first show, one for the return from the
  // place.
  EXPECT_THAT(network.methods(), ElementsAre("hit", "isInterestCourse", "hit", "isInterestCourse"));
  EXPECT_EQ(network.last("hit")["target_type"], "course");
  EXPECT_TRUE(app.sees("menu/btn_stamp_a.png"));
}

TEST_F(CollectionDetail, SharesTheCourse) {
  openCourse({});
  EXPECT_FALSE(app.sees("img_indicator_color_b.png"));
  app.press("course_detail/btn_share_a.png");
  app.press("btn_share_url.png");
  EXPECT_THAT(app.phone().pasteboard, testing::HasSubstr("/course/royal"));
}

TEST_F(CollectionDetail, TheMapOpensUnderTheOverlayWhichGoesEvenIfTheOpeningIsCutShort) {
  openCourse({});
  app.tap("btn_map_a.png");
  // One frame is enough for the map to become the current scene while its opening still runs.
  // Opening another route at this point cuts it short, and the overlay must go all the same.
  app.frame();
  ASSERT_TRUE(opened<routes::MapCourse>());
  EXPECT_EQ(opened<routes::MapCourse>()->id.text, "royal-seoul");
  EXPECT_EQ(opened<routes::MapCourse>()->title, "Royal walk");
  EXPECT_TRUE(app.isLoading());

  app.open(BlankRoute{});
  EXPECT_FALSE(app.isLoading());
}

TEST_F(CollectionDetail, TheMapStaysShutWithoutThePermission) {
  openCourse({});
  app.phone().device.setConsent(Permission::ACCESS_COARSE_LOCATION, desktop::Device::Consent::refused);
  app.press("btn_map_a.png");
  EXPECT_EQ(app.topScreen(), "scenes.sc_course_detail");
  EXPECT_NE(app.alert(), "");
  EXPECT_FALSE(app.isLoading());
}

// Both conditions count: "Free" is on sale without a price and must not show zero, "Withdrawn" has
// a price but is not on sale. Being in the stamp tour adds no label here, unlike on a course's
// card.
TEST_F(CollectionDetail, AFeaturedCardShowsAPriceOnlyForWhatIsOnSaleAtOne) {
  openFeatured({{.title = "Class", .isInStamp = true, .is_sale = true, .origin_price = 35000},
                {.title = "Free", .is_sale = true},
                {.title = "Withdrawn", .origin_price = 9000}});
  EXPECT_TRUE(app.sees("35,000"));
  EXPECT_FALSE(app.sees(app.message("keyword_stamp_tour")));
  swipe();
  EXPECT_FALSE(app.sees("₩0"));
  swipe();
  EXPECT_FALSE(app.sees("9,000"));

  app.press("Withdrawn");
  ASSERT_TRUE(opened<routes::ContentDetail>());
  EXPECT_EQ(opened<routes::ContentDetail>()->info.title, "Withdrawn");
  EXPECT_FALSE(opened<routes::ContentDetail>()->course_info);
  app.pressBack();
  EXPECT_EQ(network.count("isInterestFeatured"), 2);
  EXPECT_EQ(network.last("hit")["target_type"], "featured");
}

TEST_F(CollectionDetail, AFeaturedCardAsksForItsColourOnceAndOnlyWhenItIsDue) {
  openFeatured({{.type = "1"}, {.type = "2"}, {.type = "3"}, {.type = "4"}, {.type = "5"}});
  // Three of the five cards ask on opening. The swipe makes the fourth due, and going back asks
  // nothing new, so the count ends at 4 and type 5 is never asked for.
  EXPECT_EQ(network.count("getCodeInfo"), 3);
  swipe();
  app.drag({100, 350}, {260, 350});
  app.rest();
  EXPECT_EQ(network.count("getCodeInfo"), 4);
  EXPECT_EQ(network.last("getCodeInfo")["code_type"], "content_type");
  EXPECT_EQ(network.last("getCodeInfo")["code_value"], "4");
}

}  // namespace
}  // namespace rovido
