// From the travel, stamp and experience tabs to each kind of detail and back: as a guest and as a member, on
// the sample records and on records that have nothing but an id.
#include "routes/review.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

struct Visitor {
  bool isMember;
  // Whether the server's answers are cut down to little more than ids.
  bool seesBareRecords;
};

Json bare(const char* id) { return Json::object({{"id", id}}); }

class Browsing : public testing::TestWithParam<Visitor> {
 protected:
  // Cards are found by position rather than by text, because a bare record has no text to look
  // for.
  static constexpr Point firstCard{160, 100};
  static constexpr Point carousel{160, 350};

  void SetUp() override {
    // The answers are replaced before the launch, so that requests made while the app starts
    // already get them.
    if (GetParam().seesBareRecords) stripRecords();
    GetParam().isMember ? app.launchAsMember() : app.launch();
  }

  // Every test has to end on a tab's own screen, with nothing above it, no alert and no loading
  // overlay. A test that forgets a step back fails here.
  void TearDown() override {
    EXPECT_EQ(app.alert(), "");
    EXPECT_FALSE(app.isLoading());
    EXPECT_EQ(app.ui().currentScene->size(), 1);
    EXPECT_TRUE(app.sees("menu/img_shadow.png"));  // the tab bar is back
  }

  // Wraps the value under the key that the method's answer carries it in. A later call for the
  // same method takes the place of an earlier one, which CollectionsWithoutContents relies on.
  void answer(const char* method, const char* key, const Json& value) {
    network.answer(method, Json::object({{key, value}}));
  }

  // Only the way on is left: a collection's one content, and the picture without which a banner is left out.
  void stripRecords() {
    const Json product = bare("pottery-class");
    const Json products = Json::array({product});
    answer("getCourseList", "course_info", Json::array({bare("royal-seoul")}));
    answer("getCourseDetail", "course_info",
           Json::object({{"id", "royal-seoul"}, {"child_travels", products}}));
    answer("getStampList", "stamp_info", Json::array({bare("seoul-stamps")}));
    answer("getStampDetail", "stamp_info", bare("seoul-stamps"));
    answer("getScreenExperience", "experience_info",
           Json::array({Json::object(
               {{"id", "made-by-hand"}, {"image_thumbnail", "http://sample.test/photos/peak.jpg"}})}));
    answer("getFeaturedDetail", "featured_info",
           Json::object({{"id", "made-by-hand"}, {"child_content", products}}));
    answer("getPopularTravelGoods", "popular_info", products);
    answer("getLatestTravelGoods", "latest_info", products);
    answer("getTravelGoodsList", "experience_info", products);
    answer("getContentDetail", "content_info", product);
  }

  // Also serves to show that a tap opens nothing, by naming the screen that is already on top.
  void enter(Point point, const std::string& screen) {
    app.tap(point);
    app.rest();
    EXPECT_EQ(app.topScreen(), screen);
  }

  void backTo(const std::string& screen) {
    app.pressBack();
    EXPECT_EQ(app.topScreen(), screen);
  }

  // A member's change is still there after a visit to a content; a guest is asked to log in.
  void saveAndVisitAContent(const std::string& screen) {
    // Read before the press, since the press turns the state round and the last check compares
    // with it.
    const bool wasSaved = app.sees("btn_like_b.png");
    app.press(wasSaved ? "btn_like_b.png" : "btn_like_a.png");
    if (!GetParam().isMember) {
      EXPECT_EQ(app.topScreen(), "scenes.sc_login");
      backTo(screen);
    }
    enter(carousel, "scenes.sc_content_detail");
    backTo(screen);
    // A member who started unsaved now sees the saved button, and one who started saved does not.
    // For a guest the press has changed nothing, so the button must not show.
    EXPECT_EQ(app.sees("btn_like_b.png"), GetParam().isMember && !wasSaved);
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_P(Browsing, TravelTabToACourseItsFirstPlaceAndItsMap) {
  app.selectTab(2);
  enter(firstCard, "scenes.sc_course_detail");
  saveAndVisitAContent("scenes.sc_course_detail");
  app.press("course_detail/btn_map_a.png");
  EXPECT_EQ(app.topScreen(), "scenes.sc_map_course");
  EXPECT_FALSE(app.isLoading());
  backTo("scenes.sc_course_detail");
  backTo("scenes.sc_course");
}

TEST_P(Browsing, StampTabToATour) {
  standInFor<routes::StampDetail>(app);
  app.selectTab(3);
  enter(firstCard, "scenes.sc_stamp_detail");
  EXPECT_EQ(network.last("getStampDetail")["stamp_id"], "seoul-stamps");
  // Opened from the tab, a tour goes by its stamp_id alone, with no run of the member's attached.
  EXPECT_EQ(network.last("getStampDetail")["history_id"], "<absent>");
  backTo("scenes.sc_stamp");
}

TEST_P(Browsing, ExperienceTabToACollectionAndItsFirstContent) {
  app.selectTab(4);
  enter(firstCard, "scenes.sc_featured_detail");
  saveAndVisitAContent("scenes.sc_featured_detail");
  backTo("scenes.sc_travel_goods");
}

TEST_P(Browsing, ExperienceTabToAProductFromItsStripAndFromTheList) {
  app.selectTab(4);
  app.scrollTo("icon_hot.png");
  // Kept for the second tap below as well, which relies on the tab keeping its scroll position
  // during the visit to the product.
  const Point icon = app.find("icon_hot.png")->bounds.center();
  // The strip's products lie below the icon, so the offset reaches the first one, while a tap on
  // the icon itself opens the whole list.
  enter(icon + Point{30, 60}, "scenes.sc_content_detail");
  backTo("scenes.sc_travel_goods");

  enter(icon, "scenes.sc_travel_goods_detail");
  enter(firstCard, "scenes.sc_content_detail");
  backTo("scenes.sc_travel_goods_detail");
  backTo("scenes.sc_travel_goods");
}

// The place is the first card under its section's title, which holds no text of its own when it is bare.
TEST_P(Browsing, HomeTabToAPlaceACollectionAndACourse) {
  struct Step {
    const char* text;
    Point offset;
    const char* screen;
  };
  for (const auto& [text, offset, screen] : {Step{"Start With These", {0, 70}, "scenes.sc_content_detail"},
                                             Step{"A Week on Jeju", {}, "scenes.sc_featured_detail"},
                                             Step{"A Day in Royal Seoul", {}, "scenes.sc_course_detail"}}) {
    SCOPED_TRACE(text);
    app.scrollTo(text);
    // The bounds are read after the scroll, which moves the text. The offset of 70 goes from the
    // section's title down to its first card; the other two are tapped on their own text.
    enter(app.find(text)->bounds.center() + offset, screen);
    backTo("scenes.sc_home");
  }
}

// A guest meets the way in, a member the latest reviews.
TEST_P(Browsing, MyPageTabToWhatItShows) {
  standInFor<routes::ReviewDetail>(app);
  app.selectTab(5);
  if (GetParam().isMember) {
    app.scrollTo("Comments 2");
    enter(app.find("Comments 2")->bounds.center(), "scenes.sc_review_detail");
  } else {
    enter(app.find(app.message("log_in"))->bounds.center(), "scenes.sc_signin");
  }
  backTo("scenes.sc_mypage");
}

TEST_P(Browsing, CollectionsWithoutContents) {
  // Replaced after the launch but before either detail is asked for, so both kinds of visitor get
  // collections with no children, even where SetUp had given them one.
  answer("getCourseDetail", "course_info", bare("royal-seoul"));
  answer("getFeaturedDetail", "featured_info", bare("made-by-hand"));
  for (const auto& [tab, screen] :
       {std::pair{2, "scenes.sc_course_detail"}, {4, "scenes.sc_featured_detail"}}) {
    app.selectTab(tab);
    enter(firstCard, screen);
    // With no contents there is nothing to slide and nothing to open: after the drag and a tap in
    // the same place the collection is still on top.
    app.drag(carousel, carousel - Point{100, 0});
    enter(carousel, screen);
    app.press("btn_back_black_a.png");
  }
}

// Googletest wants these names unique and free of spaces and punctuation. The two flags give four,
// such as MemberBare and GuestSample.
std::string nameOf(const testing::TestParamInfo<Visitor>& info) {
  return std::string(info.param.isMember ? "Member" : "Guest") +
         (info.param.seesBareRecords ? "Bare" : "Sample");
}

INSTANTIATE_TEST_SUITE_P(, Browsing,
                         testing::Values(Visitor{false, false}, Visitor{false, true}, Visitor{true, false},
                                         Visitor{true, true}),
                         nameOf);

}  // namespace
}  // namespace rovido
