// The user's runs: the hub with a box for each kind, and the lists of runs that it opens.
#include "routes/mypage.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"
#include "support/paged_list_steps.h"

namespace rovido {
namespace {

// The run and its tour get different prefixes, so a request that mixed up the two ids would be
// noticed.
Json aRun(int number) {
  const std::string id = std::to_string(number);
  return Json::object({{"id", "run-" + id},
                       {"stamp_id", "tour-" + id},
                       {"title", "Run " + id},
                       {"end_date", "2026-12-31"},
                       {"child_travels", Json::array({})}});
}

// Numbers run from first up to, but not including, first + count: someRuns(2, 4) gives runs 4 and
// 5, which follow on from someRuns(3).
std::vector<Json> someRuns(int count, int first = 1) {
  std::vector<Json> runs;
  for (int i = first; i < first + count; ++i) runs.push_back(aRun(i));
  return runs;
}

Json pageOf(const std::vector<Json>& runs) {
  return Json::object({{"stamp_history_info", Json::array(runs)}});
}

// A list screen is opened with records that are already read, while the server's answers stay
// JSON. The local vector shares the function's name; the qualified call still reaches the record's
// own reader.
std::vector<StampHistoryInfo> read(const std::vector<Json>& runs) {
  std::vector<StampHistoryInfo> read;
  for (const Json& run : runs) read.push_back(StampHistoryInfo::read(run));
  return read;
}

class MyStampRuns : public testing::Test {
 protected:
  // The detail screen is replaced by a blank one, as only its opening and its parameters matter
  // here. Clearing the log last drops the requests made by the launch, so the counts in the tests
  // start at zero.
  void SetUp() override {
    app.launchAsMember();
    standInFor<routes::StampDetail>(app);
    network.clearLog();
  }
  void openHub(int ing, int end) { app.open(routes::MyStamp{{.ing = ing, .end = end}}); }
  // Gives the parameters of the current scene as a Route. The tests check the pointer before they
  // read through it.
  template <class Route>
  const Route* opened() const {
    return app.ui().currentScene->getParam<Route>();
  }

  // Must stay declared before network, which is bound to a part of it: members are initialized in
  // the order of their declaration.
  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(MyStampRuns, TheHubShowsABoxOnlyForAKindThatHasRuns) {
  openHub(0, 2);
  EXPECT_EQ(app.topScreen(), "scenes.sc_my_stamp");
  EXPECT_TRUE(app.sees(app.message("my_stamp_tour")));
  EXPECT_FALSE(app.sees(app.message("stamp_ongoing")));
  EXPECT_FALSE(app.sees("img_mypage_stamp_01.jpg"));
  ASSERT_TRUE(app.sees("img_mypage_stamp_02.jpg"));
  // Without ongoing runs the completed box moves up into the first place, 10 units below the
  // title. With both kinds, as checked further down, it starts 10 units below the ongoing box.
  EXPECT_NEAR(app.find("img_mypage_stamp_02.jpg")->bounds.top, SCALE::SCENE_TITLE_HEIGHT + 10_h, 0.5);
  EXPECT_TRUE(app.sees(app.message("stamp_completed")));
  EXPECT_TRUE(app.sees("2"));
  EXPECT_TRUE(app.sees("btn_view_a.png"));

  openHub(3, 1);
  const Rect ongoing = app.find("img_mypage_stamp_01.jpg")->bounds;
  EXPECT_NEAR(ongoing.top, SCALE::SCENE_TITLE_HEIGHT + 10_h, 0.5);
  ASSERT_TRUE(app.sees("img_mypage_stamp_02.jpg"));
  EXPECT_NEAR(app.find("img_mypage_stamp_02.jpg")->bounds.top, ongoing.bottom + 10_h, 0.5);
}

TEST_F(MyStampRuns, ADragOnABoxScrollsTheHubAfterTenPixelsAndATouchOpensTheList) {
  openHub(2, 1);
  const std::string title = app.message("stamp_ongoing");
  const Point start = app.find("img_mypage_stamp_01.jpg")->bounds.center() + Point{0, 60};
  const double before = app.find(title)->bounds.top;
  app.touch(TouchPhase::began, start);
  // Nine pixels are still within the touch's tolerance, so the hub must not have moved at all. The
  // moves to 40 and 80 pixels go past it, and the title has to rise by more than 20.
  app.touch(TouchPhase::moved, start - Point{0, 9});
  EXPECT_EQ(app.find(title)->bounds.top, before) << "not yet handed over";
  app.touch(TouchPhase::moved, start - Point{0, 40});
  app.touch(TouchPhase::moved, start - Point{0, 80});
  EXPECT_LT(app.find(title)->bounds.top, before - 20);
  app.touch(TouchPhase::ended, start - Point{0, 80});
  app.rest();
  // The finger was lifted after a drag that began on the box. Had the box taken that for a touch,
  // it would have asked for its list.
  EXPECT_EQ(network.count("getStampHistoryList"), 0);
  EXPECT_EQ(app.topScreen(), "scenes.sc_my_stamp");

  network.answer("getStampHistoryList", pageOf(someRuns(2)));
  app.tap(app.find(title)->bounds.center());
  app.rest();
  // The hub loads the first page itself, from index 0, and hands the runs to the list's route;
  // that is why the list arrives with two runs in it.
  EXPECT_EQ(network.last("getStampHistoryList")["lastIndex"], "0");
  EXPECT_EQ(network.last("getStampHistoryList")["is_complete"], "N");
  const auto* list = opened<routes::MyStampIng>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->stamp_history_info.size(), 2);
  EXPECT_FALSE(app.isLoading());

  app.pressBack();
  app.press("img_mypage_stamp_02.jpg");
  EXPECT_EQ(network.last("getStampHistoryList")["is_complete"], "Y");
  EXPECT_EQ(app.topScreen(), "scenes.sc_my_stamp_end");
}

TEST_F(MyStampRuns, TheViewButtonOpensItsBoxsList) {
  // Each case has runs of one kind only, so there is just one view button on the hub and the press
  // cannot reach the wrong box.
  for (const auto& [ing, end, is_complete] : {std::tuple{1, 0, "N"}, std::tuple{0, 1, "Y"}}) {
    openHub(ing, end);
    network.answer("getStampHistoryList", pageOf(someRuns(1)));
    app.press("btn_view_a.png");
    EXPECT_EQ(network.last("getStampHistoryList")["is_complete"], is_complete);
    EXPECT_EQ(app.topScreen(), ing ? "scenes.sc_my_stamp_ing" : "scenes.sc_my_stamp_end");
  }
}

TEST_F(MyStampRuns, EachListPagesOnFromItsRowsWithItsOwnKindAndTitle) {
  // The four lists differ only in route, title and kind. Wrapping each opening in a function lets
  // one loop put them all through the same steps; the two archive lists have fixed Korean titles
  // and not texts from message().
  const struct {
    std::function<void(std::vector<StampHistoryInfo>)> open;
    std::string title;
    std::string is_complete;
  } lists[] = {
      {[this](auto runs) { app.open(routes::MyStampIng{runs}); },
       app.message("my_stamp_tour") + " > " + app.message("stamp_ongoing"), "N"},
      {[this](auto runs) { app.open(routes::MyStampEnd{runs}); },
       app.message("my_stamp_tour") + " > " + app.message("stamp_completed"), "Y"},
      {[this](auto runs) { app.open(routes::ArchiveStampIng{runs}); }, "내 스탬프투어 > 진행중", "N"},
      {[this](auto runs) { app.open(routes::ArchiveStampEnd{runs}); }, "내 스탬프투어 > 완료", "Y"},
  };
  for (const auto& [open, title, is_complete] : lists) {
    SCOPED_TRACE(title);
    // The log is emptied for each list, since the counts of 0 and 3 below are meant per list.
    network.clearLog();
    open(read(someRuns(3)));
    EXPECT_TRUE(app.sees(title));
    EXPECT_TRUE(app.sees("Run 1"));
    EXPECT_EQ(network.count("getStampHistoryList"), 0) << "the first page came with the list";

    network.answer("getStampHistoryList", pageOf(someRuns(2, 4)));
    pullAtTheEnd(app);
    app.rest();
    // The index sent is the number of rows already there: 3 at first, then 3 + 2 = 5. The empty
    // page adds none, so the pull after it asks for 5 once more.
    EXPECT_EQ(network.last("getStampHistoryList")["lastIndex"], "3");
    EXPECT_EQ(network.last("getStampHistoryList")["is_complete"], is_complete);

    network.answer("getStampHistoryList", pageOf({}));
    pullAtTheEnd(app);
    app.rest();
    EXPECT_EQ(network.last("getStampHistoryList")["lastIndex"], "5");
    pullAtTheEnd(app);
    app.rest();
    // A list that took an empty page for the end would stop at two requests. Runs can therefore
    // still turn up on a later pull.
    EXPECT_EQ(network.count("getStampHistoryList"), 3) << "an empty page ends nothing";
    EXPECT_EQ(network.last("getStampHistoryList")["lastIndex"], "5");
    EXPECT_EQ(network.last("getStampHistoryList")["is_complete"], is_complete);
    app.pressBack();
  }
}

TEST_F(MyStampRuns, APageThatIsOutBlocksFurtherPullsUnderTheOverlay) {
  app.open(routes::MyStampIng{read(someRuns(3))});
  network.answer("getStampHistoryList", pageOf(someRuns(1, 4)));
  // The request is held open, so the second pull happens while the first is unanswered. It must
  // send nothing: a second request from the same index would bring the same run again.
  network.hold("getStampHistoryList");
  pullAtTheEnd(app);
  EXPECT_TRUE(app.isLoading());
  pullAtTheEnd(app);
  EXPECT_EQ(network.count("getStampHistoryList"), 1);
  network.release("getStampHistoryList");
  app.rest();
  EXPECT_FALSE(app.isLoading());
  // The new row is appended below the three that were there, so the list has to be scrolled before
  // it can be seen.
  app.scrollTo("Run 4");
  EXPECT_TRUE(app.sees("Run 4"));
}

TEST_F(MyStampRuns, ARunCardOpensTheToursDetailWithThatRun) {
  app.open(routes::MyStampEnd{read(someRuns(1))});
  // The answer has to be ready before the press, which asks for the detail at once. The tour goes
  // out as stamp_id and the run as history_id, and the detail screen opens on that answer.
  network.answer("getStampDetail", Json::object({{"stamp_info", aRun(1)}}));
  app.press("Run 1");
  EXPECT_EQ(network.last("getStampDetail")["stamp_id"], "tour-1");
  EXPECT_EQ(network.last("getStampDetail")["history_id"], "run-1");
  EXPECT_TRUE(opened<routes::StampDetail>());
}

}  // namespace
}  // namespace rovido
