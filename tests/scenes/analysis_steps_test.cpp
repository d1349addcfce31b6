// The two steps of the tendency test: fifteen pairs, then three stages, then the counts saved.
#include "base/address.h"
#include "harness/headless_phone.h"
#include "managers/published.h"
#include "routes/mypage.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

struct OtherRoute {
  static constexpr std::string_view path = "other";
};

// The photos of a stage by position: shopping, culture, sports, history, nature, food.
const std::vector<std::vector<const char*>> stageNames = {
    {"Hypermarket", "Musical", "Golf", "Independence_Hall", "River", "Western_Food"},
    {"Duty_Free_Shop", "Museum", "Shooting", "Seokguram_Grotto", "Valley", "Chinese_food"},
    {"Department_Store", "Concert", "Ski", "Prehistoric_Site", "Island", "Coffee_Shop"},
};

enum class Side { upper, lower };

class AnalysisSteps : public testing::Test {
 protected:
  void SetUp() override {
    app.launchAsMember();
    standInFor<BlankRoute, OtherRoute>(app);
    app.open(BlankRoute{});
    network.answer("writeAnalysis",
                   Json::object({{"result_save", Json::object({{"result", Json::arrayOf(saved)}})}}));
    openerDepth = stack().size();
    start();
  }

  // Opens step 1 on the blank screen, after going back to it.
  void start(bool rest = true) {
    for (int i = 0; i < 3 && top() != "blank"; ++i) app.pressBack();
    ASSERT_EQ(top(), "blank");
    app.app().published.ANALYSIS = before;
    network.clearLog();
    callbacks = 0;
    app.app().go(routes::AnalysisStep1{.callBack = {app, [this] { ++callbacks; }}});
    if (rest) app.rest();
  }

  SceneStack& stack() const { return *app.ui().currentScene; }
  std::string top() const { return app.topScreen(); }
  Point photoAt(Side side) const {
    return {screen().centerX, screen().centerY + (side == Side::upper ? -1 : 1) * screen().h / 4};
  }
  void pick(Side side) {
    app.tap(photoAt(side));
    app.rest();
  }
  void pickAll(Side side, int pairs = 15) {
    for (int i = 0; i < pairs; ++i) pick(side);
  }
  // Drags the heart from where it rests so far up or down, and lets go there.
  void dragHeart(double by) {
    const Point from = screen().center();
    const Point to{from.x, from.y + by};
    app.touch(TouchPhase::began, from);
    app.touch(TouchPhase::moved, {from.x, from.y + by / 2});
    app.touch(TouchPhase::moved, to);
    app.touch(TouchPhase::ended, to);
    app.rest();
  }
  void tapName(const char* key) { app.tap(app.message(key)); }
  void pressName(const char* key) { app.press(app.message(key)); }
  void pressNext() { app.press(app.message("next_step")); }
  // One photo of each stage, its first: shopping three times. Unless it waits for the answer, it stops a
  // little into the wait before the send.
  void pickFirstOfEachStage(bool untilSaved = true) {
    for (const auto& names : stageNames) {
      pressName(names[0]);
      app.tap(app.message("next_step"));
      if (untilSaved || names != stageNames.back()) app.rest();
    }
    if (!untilSaved) app.wait(1000ms);
  }
  bool nextButtonInView() const {
    const auto next = app.find(app.message("next_step"));
    return next && next->bounds.bottom <= screen().h;
  }
  // The counts as the server read them, once decoded.
  std::string sentCounts() const { return network.last("writeAnalysis")["analysis_result"]; }
  void expectBackAtOpener() {
    EXPECT_EQ(top(), "blank");
    EXPECT_EQ(stack().size(), openerDepth);
    EXPECT_EQ(network.count("writeAnalysis"), 0U);
    EXPECT_EQ(app.app().published.ANALYSIS, before);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(app.isLoading());
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
  const std::vector<double> before{1, 1, 1, 1, 1, 1};
  const std::vector<double> saved{8, 2, 3, 4, 5, 1};
  size_t openerDepth = 0;
  int callbacks = 0;
};

TEST_F(AnalysisSteps, PicksOfBothStepsAreCountedByCategoryAndSentOnceEncoded) {
  struct Case {
    Side side;
    std::string counts;
  };
  for (const Case& test : {Case{Side::upper, "[5,6,3,3,2,2]"}, Case{Side::lower, "[0,3,2,4,5,7]"}}) {
    SCOPED_TRACE(test.counts);
    if (test.side == Side::lower) start();
    EXPECT_TRUE(app.sees(app.message("Field")));
    pickAll(test.side);
    EXPECT_EQ(top(), "scenes.sc_analysis_step_2");

    // Tapped out of order; the stage still counts shopping and food.
    pressName("Western_Food");
    pressName("Hypermarket");
    pressNext();
    pressName("Museum");
    pressNext();
    pressName("Coffee_Shop");
    pressName("Ski");
    pressName("Concert");
    app.tap(app.message("next_step"));

    // The last photo leaves, the overlay comes up, and only a second later does the request go.
    app.wait(900ms);
    EXPECT_TRUE(app.isLoading());
    EXPECT_FALSE(app.sees("common/btn_back_white_a.png"));
    app.wait(900ms);
    EXPECT_EQ(network.count("writeAnalysis"), 0U);
    app.rest();

    ASSERT_EQ(network.count("writeAnalysis"), 1U);
    EXPECT_EQ(sentCounts(), test.counts);
    // Form-encoded exactly once on the wire.
    EXPECT_THAT(network.last("writeAnalysis").request.body,
                testing::EndsWith("&analysis_result=" + urlEncode(test.counts)));
    EXPECT_EQ(app.app().published.ANALYSIS, saved);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(top(), "blank");
    EXPECT_EQ(stack().size(), openerDepth);
    EXPECT_FALSE(app.isLoading());
  }
}

TEST_F(AnalysisSteps, TheHeartPicksOnlyBeyondAFifthOfTheScreenFromTheCentreLine) {
  struct Case {
    double by;
    std::optional<std::string> counts;  // after the upper photo everywhere else; none while pair 1 stays
  };
  const double reach = screen().h / 5;
  const std::vector<Case> cases = {
      {-reach, {}}, {reach, {}}, {-reach - 1, "[5,4,3,2,4,0]"}, {reach + 1, "[4,5,3,2,4,0]"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.by);
    start();
    dragHeart(test.by);
    if (!test.counts) {
      EXPECT_TRUE(app.sees(app.message("Field")));
      EXPECT_FALSE(app.sees(app.message("Mountain")));
      // Home again, and ready for another drag.
      EXPECT_EQ(app.find("analysis/icon_heart_a.png")->bounds.center(), screen().center());
      dragHeart(-reach - 1);
      EXPECT_TRUE(app.sees(app.message("Mountain")));
      continue;
    }
    EXPECT_TRUE(app.sees(app.message("Mountain")));
    pickAll(Side::upper, 14);
    pickFirstOfEachStage();
    app.rest();
    EXPECT_EQ(sentCounts(), *test.counts);
  }
}

TEST_F(AnalysisSteps, APairTakesOnePickAndNothingDuringItsAnimation) {
  app.tap(photoAt(Side::upper));
  app.wait(200ms);
  app.tap(photoAt(Side::lower));
  app.wait(200ms);
  app.tap(photoAt(Side::upper));
  dragHeart(screen().h / 2.5);
  EXPECT_TRUE(app.sees(app.message("Mountain")));

  pickAll(Side::lower, 14);
  pickFirstOfEachStage();
  app.rest();
  // Pair 1 counted once, for nature; the sum is fifteen and three.
  EXPECT_EQ(sentCounts(), "[1,0,2,3,7,5]");
}

TEST_F(AnalysisSteps, AStageTakesAtMostThreePicksAndAnUnpickMakesRoom) {
  pickAll(Side::upper);
  for (const char* name : {"Hypermarket", "Musical", "Golf"}) pressName(name);
  pressName("River");
  EXPECT_EQ(app.alert(), app.message("three_select_you"));
  EXPECT_EQ(app.phone().widgets.topAlert()->options.title, app.message("alert_title"));
  app.press(app.message("yes"));
  EXPECT_EQ(app.alert(), "");

  pressName("Musical");
  pressName("River");
  EXPECT_EQ(app.alert(), "");
  pressNext();
  pressName("Duty_Free_Shop");
  pressNext();
  pressName("Department_Store");
  pressNext();
  app.rest();
  // Shopping, sports and nature from stage 1: no culture.
  EXPECT_EQ(sentCounts(), "[6,4,3,3,4,0]");
}

TEST_F(AnalysisSteps, TheNextButtonShowsOnlyWhileSomethingIsPicked) {
  pickAll(Side::upper);
  EXPECT_FALSE(nextButtonInView());
  pressName("Golf");
  EXPECT_TRUE(nextButtonInView());
  pressName("Golf");
  EXPECT_FALSE(nextButtonInView());
  app.tap(Point{screen().centerX, screen().h - 80_h});
  app.rest();
  EXPECT_TRUE(app.sees(app.message("Golf")));
  EXPECT_EQ(stack().size(), openerDepth + 1);
}

// Next stops every photo of the stage at once, also those whose entrance ends after it.
TEST_F(AnalysisSteps, AfterNextNoPhotoOfTheStageTakesATapWhereverItsEntranceStood) {
  app.pressBack();
  ASSERT_EQ(top(), "blank");
  app.openScreen("scenes.sc_analysis_step_2",
                 Json::object({{"result", Json::arrayOf(std::vector<int>(15, 1))}}));
  app.rest();
  pressName("Hypermarket");
  app.tap(app.message("next_step"));
  const std::vector<const char*>& stage = stageNames[1];
  for (int frames = 0; !app.sees(app.message(stage[0])); ++frames) {
    ASSERT_LT(frames, 100) << "stage 2 does not start";
    app.frame();
  }

  // Half a second in, only the first two photos have come; Next goes while the other four still grow.
  app.wait(500ms);
  app.tap(app.message(stage[0]));
  app.wait(100ms);
  app.tap(app.message("next_step"));
  // Every entrance has ended, and no photo has yet gone far: a tap on any of them does nothing.
  app.wait(340ms);
  for (const char* name : stage) {
    SCOPED_TRACE(name);
    const auto photo = app.find(app.message(name));
    ASSERT_TRUE(photo);
    ASSERT_LT(photo->bounds.center().x, screen().w);
    app.tap(photo->bounds.center());
  }
  EXPECT_EQ(app.alert(), "");
  app.rest();
  EXPECT_TRUE(app.sees(app.message(stageNames[2][0])));
  EXPECT_FALSE(nextButtonInView());
  app.tap(Point{screen().centerX, screen().h - 80_h});
  app.rest();
  EXPECT_TRUE(app.sees(app.message(stageNames[2][0])));

  pressName("Department_Store");
  pressNext();
  app.rest();
  // Shopping in each stage and fifteen nature picks from the first step: the late taps counted nothing.
  EXPECT_EQ(sentCounts(), "[15,0,0,0,3,0]");
}

TEST_F(AnalysisSteps, AScreenOverStep2LeavesItsStageAsItWas) {
  pickAll(Side::upper);
  pressName("Golf");
  app.open(OtherRoute{});
  app.pressBack();
  EXPECT_EQ(top(), "scenes.sc_analysis_step_2");
  const auto texts = app.texts();
  EXPECT_EQ(std::ranges::count(texts, app.message("Golf")), 1);
  EXPECT_FALSE(app.sees(app.message("Duty_Free_Shop")));
  EXPECT_TRUE(nextButtonInView());
  pressNext();
  EXPECT_TRUE(app.sees(app.message("Duty_Free_Shop")));
  EXPECT_FALSE(app.sees(app.message("Department_Store")));
}

TEST_F(AnalysisSteps, Step1GoesWhenItHidesAndLeavesItsOpenerBelow) {
  // Popped.
  app.pressBack();
  expectBackAtOpener();

  // Covered by another screen: it is gone when that one closes.
  start();
  app.open(OtherRoute{});
  EXPECT_EQ(stack().size(), openerDepth + 1);
  app.pressBack();
  expectBackAtOpener();

  // Step 2's back leads past it.
  start();
  pickAll(Side::upper);
  EXPECT_EQ(stack().size(), openerDepth + 1);
  app.pressBack();
  expectBackAtOpener();
}

TEST_F(AnalysisSteps, BackAtAnyMomentLeavesTheTestWithNothingSent) {
  struct Case {
    const char* moment;
    std::function<void()> reach;
  };
  const std::vector<Case> cases = {
      {"while the first pair slides in", [&] { app.wait(700ms); }},
      {"in the middle of a pick",
       [&] {
         app.rest();
         app.tap(photoAt(Side::upper));
         app.wait(300ms);
       }},
      {"while the last pick fades in",
       [&] {
         app.rest();
         pickAll(Side::upper, 14);
         app.tap(photoAt(Side::lower));
         app.wait(550ms);
       }},
      {"while a stage's photos come in",
       [&] {
         app.rest();
         pickAll(Side::upper);
         pressName("Hypermarket");
         app.tap(app.message("next_step"));
         app.wait(1200ms);
       }},
      {"while the last stage slides out",
       [&] {
         app.rest();
         pickAll(Side::upper);
         for (const auto& names : stageNames) {
           pressName(names[0]);
           app.tap(app.message("next_step"));
           if (names != stageNames.back()) app.rest();
         }
         app.wait(500ms);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.moment);
    start(false);
    test.reach();
    app.back();
    // Nothing of the test goes on while it slides away.
    bool loaded = false;
    for (int frame = 0; frame < 25; ++frame) {
      app.wait(16ms);
      loaded = loaded || app.isLoading();
    }
    EXPECT_FALSE(loaded);
    app.wait(3s);
    app.rest();
    expectBackAtOpener();
  }
}

TEST_F(AnalysisSteps, TheWaitBeforeTheSendHoldsTheBackKeyAndEndsWithTheScreen) {
  pickAll(Side::upper);
  pickFirstOfEachStage(false);
  ASSERT_TRUE(app.isLoading());
  ASSERT_EQ(network.count("writeAnalysis"), 0U);

  // The overlay takes the back key, so the send goes ahead.
  app.back();
  EXPECT_EQ(top(), "scenes.sc_analysis_step_2");
  app.rest();
  EXPECT_EQ(network.count("writeAnalysis"), 1U);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(top(), "blank");

  // Step 2 closed by anything else during the wait sends nothing and gives the overlay back.
  start();
  pickAll(Side::upper);
  pickFirstOfEachStage(false);
  ASSERT_TRUE(app.isLoading());
  stack().backScene();
  app.wait(3s);
  app.rest();
  expectBackAtOpener();
}

TEST_F(AnalysisSteps, TheSavedStep2ClosesItselfOnlyEvenUnderAnotherScreen) {
  pickAll(Side::upper);
  network.hold("writeAnalysis");
  pickFirstOfEachStage();
  app.rest();
  ASSERT_EQ(network.count("writeAnalysis"), 1U);
  // Whatever a push or a check-in opens over it meanwhile stays.
  app.open(OtherRoute{});
  network.release("writeAnalysis");
  app.rest();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(top(), "other");
  app.pressBack();
  EXPECT_EQ(top(), "blank");
  EXPECT_EQ(stack().size(), openerDepth);
}

}  // namespace
}  // namespace rovido
