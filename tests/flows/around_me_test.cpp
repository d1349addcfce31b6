// Around the traveller and about the traveller, on the sample server: the radius search to each of its
// endings with slow answers, a group's full list, the tendency test with back pressed at every stage, its
// result, and the member's runs and saved items page by page. On both phones.
#include "base/screen.h"
#include "managers/published.h"
#include "managers/restart.h"
#include "routes/home.h"
#include "routes/mypage.h"
#include "routes/search.h"
#include "routes/stamp.h"
#include "support/paged_list_steps.h"
#include "support/traveller.h"

namespace rovido {
namespace {

// Each test runs once for each Traveller that its suite is instantiated with at the end. The phone
// is fixed when app is constructed; whether the traveller is a member matters first in SetUp,
// which picks the launch.
class AroundMe : public testing::TestWithParam<Traveller> {
 protected:
  AroundMe() : app({.phone = GetParam().phone}) {}

  void SetUp() override {
    // Set before the launch, so that the app starts with the flag already off.
    app.app().stores.APP_SETTING.is_phototoon_popup = false;
    GetParam().isMember ? app.launchAsMember() : app.launch();
  }

  // By the screens' own back buttons: an iPhone has no back key.
  void goBack() {
    app.ui().currentScene->backScene();
    app.rest();
  }
  // Goes back until one screen, the tab's own, is left. Each step back has to take a screen off,
  // since the loop ends on nothing else.
  void leaveAll() {
    while (app.ui().currentScene->size() > 1) goBack();
  }

  // Collects one field from the logged requests of one method, in the order they were sent.
  // Repeats are kept, so the size also counts the requests. The log grows until clearLog, so a
  // test that compares the whole vector clears the log just before the action it looks at.
  std::vector<std::string> sent(const std::string& method, const std::string& field) const {
    std::vector<std::string> values;
    for (const auto& request : network.log()) {
      if (request.name == method) values.push_back(request[field]);
    }
    return values;
  }

  TestApp app;
  // Bound from app in its initialiser, so it has to stay declared after app.
  harness::FakeTransport& network = app.network();
};

// The sample server's places whose first hits lie at each radius, and one with none within 100 km.
struct Spot {
  const char* name;
  Position at;
  std::vector<std::string> radii;         // asked for, in order
  std::optional<std::string> firstGroup;  // shown at the end
};

// Each radius before the last in a row finds nothing, and the last one decides the ending. Geoje,
// for example, is asked at 30, then at 50, where its Places(3) turn up. Ulleungdo ends at 100 with
// no group, which sends it down the failing branch of the test.
const Spot spots[] = {
    {"Aewol", {33.4636, 126.3317}, {"30"}, "Places(4)"},
    {"Geoje", {34.8806, 128.6211}, {"30", "50"}, "Places(3)"},
    {"Chujado", {33.9575, 126.2986}, {"30", "50", "100"}, "Courses(1)"},
    {"Ulleungdo", {37.4844, 130.9057}, {"30", "50", "100"}, std::nullopt},
};

// Each answer comes 2 s after its question, later than the 1.8 s that a step shows at the least.
TEST_P(AroundMe, TheRadarWidensToEachOfItsEndings) {
  constexpr Millis late = 2000ms;
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.name);
    app.moveTo(spot.at);
    // The app needs the new position before the search starts: the check of target_lat below would
    // otherwise meet the spot before.
    app.wait(6s);
    app.rest();
    network.clearLog();
    // Slowed down after the app has come to rest, so the delay falls on the search alone.
    network.delay("getRadarOverview", late);
    // A tap and a single frame, because the waits below count their time from this moment.
    app.tap("btn_radar_text.png");
    app.frame();
    ASSERT_EQ(app.topScreen(), routes::Radar::path);

    // One step by the clock, from its question at 0 ms: at 1900 the answer, due at 2000, is still
    // out; at 2100 it is in; at 3800, 1.8 s after the answer, the next question goes out and the
    // count starts over. The waits add up to exactly this, so changing one of them shifts the
    // steps after it.
    for (size_t step = 0; step < spot.radii.size(); ++step) {
      SCOPED_TRACE(spot.radii[step]);
      app.wait(300ms);  // for the screen to slide in
      EXPECT_TRUE(app.sees(spot.radii[step] + "km"));
      app.wait(1600ms);
      EXPECT_TRUE(app.sees("radar_ing.png")) << "the answer is not in yet";
      app.wait(200ms);
      if (step + 1 < spot.radii.size()) {
        EXPECT_EQ(sent("getRadarOverview", "maxDistance").size(), step + 1) << "nothing found: a pause first";
        app.wait(1700ms);  // to the next question, 1.8 s after the answer
      }
    }
    // The whole list is compared, so a question too many after the hits fails as much as one too
    // few.
    EXPECT_EQ(sent("getRadarOverview", "maxDistance"), spot.radii);
    EXPECT_EQ(sent("getRadarOverview", "target_lat").back(), toText(spot.at.lat));

    if (spot.firstGroup) {
      app.wait(600ms);
      EXPECT_FALSE(app.sees("radar_ing.png")) << "the panel slid away as soon as the hits were in";
      EXPECT_TRUE(app.sees(*spot.firstGroup));
      goBack();
    } else {
      // Counted from 2100 ms, this ends at 4500, or 2.5 s after the last answer: the 1.8 s pause
      // and then some time for the failure picture to appear. The search screen is still on top
      // then.
      app.wait(1800ms + 600ms);
      EXPECT_TRUE(app.sees("radar_fail.png"));
      EXPECT_EQ(app.topScreen(), routes::Radar::path);
      // After another 1.8 s the screen closes by itself. Nothing here goes back, yet the check
      // after the branches expects home on top.
      app.wait(1800ms);
      app.rest();
      EXPECT_EQ(sent("getRadarOverview", "maxDistance").size(), 3u) << "nothing after the last radius";
    }
    EXPECT_EQ(app.topScreen(), routes::Home::path);
    // The same app goes on to the next spot, so the delay is lifted until that spot's own search.
    network.delay("getRadarOverview", 0ms);
  }
}

TEST_P(AroundMe, ARadarGroupOpensInFullAndPages) {
  // Chujado's position from the spots above, where the search widens to 100 km and Courses(1) is
  // the first group. The "more" that gets pressed belongs to the places all the same, as the title
  // and search_type show.
  app.moveTo({33.9575, 126.2986});
  app.wait(6s);
  app.rest();
  app.press("btn_radar_text.png");
  app.scrollTo(app.message("more"));
  network.clearLog();
  app.press(app.message("more"));
  ASSERT_EQ(app.topScreen(), routes::RadarMore::path);
  EXPECT_TRUE(app.sees("Places"));
  const auto first = network.last("getRadarList");
  EXPECT_EQ(first["search_type"], "travel");
  EXPECT_EQ(first["lastIndex"], "0");
  // The filter travels as JSON text, so this looks for one piece of it: no city has been chosen.
  EXPECT_THAT(first["filter_option"], testing::HasSubstr(R"("city":[])"));
  pullAtTheEnd(app);
  app.rest();
  EXPECT_EQ(sent("getRadarList", "lastIndex"), (std::vector<std::string>{"0", "5"}))
      << "an empty page never ends the list";
  leaveAll();
}

using MemberAroundMe = AroundMe;

TEST_P(MemberAroundMe, TheRunsPageThroughBothLists) {
  app.selectTab(5);
  app.press(app.message("stamp_tour"));
  ASSERT_EQ(app.topScreen(), routes::MyStamp::path);
  // The pages are the lastIndex values expected in order. The first is sent when the list opens
  // and each further one by a pull at its end, so {"0", "6", "8"} takes two pulls.
  const struct {
    const char* box;
    std::string_view path;
    const char* is_complete;
    std::vector<std::string> pages;
  } lists[] = {{"stamp_ongoing", routes::MyStampIng::path, "N", {"0", "2"}},
               {"stamp_completed", routes::MyStampEnd::path, "Y", {"0", "6", "8"}}};
  for (const auto& [box, path, is_complete, pages] : lists) {
    SCOPED_TRACE(box);
    network.clearLog();
    app.press(app.message(box));
    ASSERT_EQ(app.topScreen(), path);
    EXPECT_TRUE(app.sees(app.message("my_stamp_tour") + " > " + app.message(box)));
    for (size_t page = 1; page < pages.size(); ++page) {
      pullAtTheEnd(app);
      app.rest();
    }
    EXPECT_EQ(sent("getStampHistoryList", "lastIndex"), pages);
    // Each page has to repeat the filter, not just the first: three pages of the completed runs
    // mean "Y" three times.
    EXPECT_EQ(sent("getStampHistoryList", "is_complete"),
              std::vector<std::string>(pages.size(), is_complete));
    goBack();
  }
  leaveAll();
}

TEST_P(MemberAroundMe, EachKindOfSavedItemOpensAndPages) {
  app.selectTab(5);
  app.press(app.message("bookmark"));
  ASSERT_EQ(app.topScreen(), routes::Archive::path);
  // Experiences and Places share a screen and a method, so the title and the page indexes are what
  // tell the two apart here.
  const struct {
    std::string box;
    std::string_view path;
    const char* method;
    std::vector<std::string> pages;
  } lists[] = {{app.message("stamp_tour"), routes::ArchiveStamp::path, "getArchiveStamp", {"0", "1"}},
               {app.message("archive_couse"), routes::ArchiveCourse::path, "getArchiveCourse", {"0", "1"}},
               {"Experiences", routes::ArchiveContent::path, "getArchiveContent", {"0", "1"}},
               {"Places", routes::ArchiveContent::path, "getArchiveContent", {"0", "6", "8"}}};
  for (const auto& [box, path, method, pages] : lists) {
    SCOPED_TRACE(box);
    network.clearLog();
    app.wheel({160, 300}, {0, box == "Places" ? -5000.0 : 0.0});  // "Places to stay" would do for it
    app.scrollTo(box);
    app.press(box);
    ASSERT_EQ(app.topScreen(), path);
    EXPECT_TRUE(app.sees(box)) << "the list's title";
    for (size_t page = 1; page < pages.size(); ++page) {
      pullAtTheEnd(app);
      app.rest();
    }
    EXPECT_EQ(sent(method, "lastIndex"), pages);
    goBack();
  }
  // The log was last cleared for Places, the final box of the loop, so the three requests are its
  // pages 0, 6 and 8.
  EXPECT_EQ(sent("getArchiveContent", "content_type"), std::vector<std::string>(3, "travel"));

  network.clearLog();
  app.scrollTo("Places to stay");
  app.press("Places to stay");
  // This box is asked for its contents while the archive stays on top. The empty answer brings up
  // a message in place of a list screen.
  EXPECT_EQ(network.last("getArchiveContent")["content_type"], "guest_house");
  EXPECT_TRUE(app.sees(app.message("no_archive_box"))) << "a count of 1, and nothing on its first page";
  EXPECT_EQ(app.topScreen(), routes::Archive::path);
}

class TheTendencyTest : public AroundMe {
 protected:
  // The launch has to come first, because ANALYSIS is read from the running app. The value must be
  // there, so this suite is instantiated with members alone.
  void SetUp() override {
    AroundMe::SetUp();
    before = app.app().published.ANALYSIS.value();
    // The two leading categories, counted from 1, name the result's picture: scores of 5, 4, 3, 2,
    // 4, 0 give "1_2".
    const auto [first, second] = calcAnalisys(before);
    pair = std::to_string(first) + "_" + std::to_string(second);
  }

  void openTheResultFromHome() {
    app.selectTab(1);
    app.scrollTo(app.message("my_recommend_travel"));
    app.press(app.message("my_recommend_travel"));
    ASSERT_EQ(app.topScreen(), routes::Analysis::path);
  }
  // Needs the result screen on top, since its menu holds the way into the test. A failed ASSERT
  // returns from this helper alone, and the calling test goes on.
  void startAgain() {
    app.press("common/btn_more_a.png");
    app.press(app.message("setting_tendency"));
    ASSERT_EQ(app.topScreen(), routes::AnalysisStep1::path);
  }
  void pickUpper(int pairs) {
    for (int pick = 0; pick < pairs; ++pick) {
      // A quarter of the way down lies the upper picture of the pair. The rest after each tap
      // brings the next pair into place before it is picked from.
      app.tap(Point{screen().centerX, screen().h / 4});
      app.rest();
    }
  }
  // The first photo of a stage, shopping.
  void pickFirstAndGoOn(const char* name) {
    app.press(app.message(name));
    // A tap does not wait for the slide to the next stage, which lets a caller stop in the middle
    // of it. A caller that wants the next stage adds its own rest.
    app.tap(app.message("next_step"));
  }
  void expectTheResultAsItWas() {
    EXPECT_EQ(app.topScreen(), routes::Analysis::path);
    EXPECT_EQ(network.count("writeAnalysis"), 0u);
    EXPECT_EQ(app.app().published.ANALYSIS, before);
    EXPECT_FALSE(app.isLoading());
    EXPECT_TRUE(app.sees("analysis/result/result_" + pair + ".png"));
  }

  std::vector<double> before;
  std::string pair;
};

TEST_P(TheTendencyTest, BackAtAnyStageLeavesTheResultAsItWas) {
  openTheResultFromHome();
  // Each entry starts from the first pair and stops where back is to be pressed. The short waits
  // of 300 ms stop inside an animation, while a rest would run it to its end.
  const struct {
    const char* stage;
    std::function<void()> steps;
  } stages[] = {
      {"a pair sliding in", [this] { app.wait(300ms); }},
      {"half the pairs", [this] { app.rest(), pickUpper(7); }},
      {"the last pick's fade",
       [this] {
         // Fourteen picks are settled, and the fifteenth, the last, is tapped without a rest, so
         // back arrives before the second step has opened.
         app.rest(), pickUpper(14);
         app.tap(Point{screen().centerX, screen().h / 4});
         app.wait(300ms);
       }},
      {"the first stage",
       [this] {
         app.rest(), pickUpper(15);
         ASSERT_EQ(app.topScreen(), routes::AnalysisStep2::path);
         app.press(app.message("Hypermarket"));
       }},
      {"the last stage's slide",
       [this] {
         app.rest(), pickUpper(15);
         for (const char* name : {"Hypermarket", "Duty_Free_Shop"}) pickFirstAndGoOn(name), app.rest();
         pickFirstAndGoOn("Department_Store");
         app.wait(300ms);
       }},
  };
  // All stages run in one app. Each ends on the result screen again, where the next startAgain has
  // to begin.
  for (const auto& [stage, steps] : stages) {
    SCOPED_TRACE(stage);
    startAgain();
    steps();
    goBack();
    // Time for whatever the interrupted animation had still to do, so that a late save or change
    // of screen would show in the checks.
    app.wait(2s);
    app.rest();
    expectTheResultAsItWas();
  }
}

TEST_P(TheTendencyTest, ANewResultIsSavedShownAndRecommendedFor) {
  app.selectTab(5);
  app.press("GLOBAL/analysis/result/result_" + pair + ".png");
  ASSERT_EQ(app.topScreen(), routes::Analysis::path);
  startAgain();
  app.rest();
  // Six categories make 15 pairs. With the upper picture picked each time the first category wins
  // its five pairs, the second four, and so on down to none for the sixth.
  pickUpper(15);
  ASSERT_EQ(app.topScreen(), routes::AnalysisStep2::path);
  for (const char* name : {"Hypermarket", "Duty_Free_Shop", "Department_Store"}) {
    pickFirstAndGoOn(name), app.rest();
  }
  // Nature five times in the pairs, shopping in each stage: 5, 4, 3, 2, 1 + 3, 0.
  EXPECT_EQ(network.last("writeAnalysis")["analysis_result"], "[5,4,3,2,4,0]");
  EXPECT_EQ(app.topScreen(), routes::Analysis::path);
  EXPECT_EQ(app.app().published.ANALYSIS, (std::vector<double>{5, 4, 3, 2, 4, 0}));
  // Category 1 leads with 5. Categories 2 and 5 both have 4, and 2 is taken.
  EXPECT_TRUE(app.sees("analysis/result/result_1_2.png")) << "ties go to the smaller category";
  EXPECT_EQ(network.last("getRecommend")["recommend_1"], "1");
  EXPECT_EQ(network.last("getRecommend")["recommend_2"], "2");
  goBack();
  EXPECT_TRUE(app.sees("GLOBAL/analysis/result/result_" + pair + ".png")) << "until the tab is pressed again";
  // Another tab first, so that the my page is entered anew.
  app.selectTab(1);
  app.selectTab(5);
  EXPECT_TRUE(app.sees("GLOBAL/analysis/result/result_1_2.png")) << "the my page's badge";

  app.app().restart.softRestart({});
  app.rest();
  EXPECT_EQ(app.app().published.ANALYSIS, (std::vector<double>{5, 4, 3, 2, 4, 0})) << "kept by the server";
}

INSTANTIATE_TEST_SUITE_P(, AroundMe,
                         testing::Values(Traveller{Os::android, false}, Traveller{Os::android, true},
                                         Traveller{Os::iphone, false}, Traveller{Os::iphone, true}),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(, TheTendencyTest,
                         testing::Values(Traveller{Os::android, true}, Traveller{Os::iphone, true}), nameOf);
// The alias gives these tests a suite name of their own, so they can run for members alone on the
// same fixture.
INSTANTIATE_TEST_SUITE_P(, MemberAroundMe,
                         testing::Values(Traveller{Os::android, true}, Traveller{Os::iphone, true}), nameOf);

}  // namespace
}  // namespace rovido
