// The older kind of scene stack, which nothing in the app makes, on the started app.
#include "support/test_app.h"
#include "ui/scene_stack.h"
#include "ui/tab_bar.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A route: the table finds its screen by this type or by the path, and read() builds it from JSON
// params.
struct Page {
  static constexpr std::string_view path = "older.page";
  static Page read(const Json& params) { return {params["name"].text()}; }

  std::string name;
};

// Tells of its hooks as "name.hook".
class PageScene final : public SceneWith<Page> {
 public:
  PageScene(Group& stack, Page route, std::vector<std::string>& log)
      : SceneWith(stack, std::move(route)), log_(log) {}

 private:
  // One group inside another gives the object count something to notice if removal stops short of
  // the deeper level.
  void create() override { add<Group>().add<Group>(); }
  void afterShow() override { log_.push_back(params.name + ".afterShow"); }
  void beganHide() override { log_.push_back(params.name + ".beganHide"); }
  void beganRemove() override { log_.push_back(params.name + ".beganRemove"); }

  std::vector<std::string>& log_;
};

class OlderStack : public testing::Test, public TestApp {
 protected:
  // The members are initialised before this body runs, so the stack already hangs under the root
  // when launch() is called. The route has to be registered before the first go(), which needs a
  // screen for it.
  OlderStack() {
    launch();
    ui().routes.add<Page>([this](SceneStack& on, Page route) -> SceneObject& {
      auto& scene = on.newScene<PageScene>(route, log);
      // Held weakly, so an entry turns false once its screen has been destroyed.
      pages[scene.params.name] = scene;
      return scene;
    });
    older.go(Page{"a"});
    rest();
    // Drops the requests from launching and from opening "a", so that tests count only their own.
    network().clearLog();
    log.clear();
  }

  SceneStack& older = ui().root().add<SceneStack>(olderSceneStack);
  std::vector<std::string> log;
  std::map<std::string, Weak<SceneObject>> pages;
};

TEST_F(OlderStack, WithOneScreenAsksToEndTheAppWhicheverTabIsSelected) {
  ui().MENU->changeTab(3);
  rest();
  // With a single screen left, back asks about leaving the app and keeps tab 3 selected. Answering
  // no leaves the screen as it was.
  older.back();
  EXPECT_EQ(alert(), message("app_exit"));
  EXPECT_EQ(ui().MENU->current_tab(), 3);
  tap(message("no"));
  EXPECT_FALSE(hasEnded());
  EXPECT_TRUE(pages["a"]);

  // The tabs' own stacks go back to the first tab instead.
  ASSERT_EQ(ui().mc_stamp.size(), 1);
  // This stack also holds one screen, but here back selects tab 1 and raises no alert.
  ui().mc_stamp.back();
  rest();
  EXPECT_THAT(alert(), IsEmpty());
  EXPECT_EQ(ui().MENU->current_tab(), 1);
  older.back();
  tap(message("yes"));
  EXPECT_TRUE(hasEnded());
}

TEST_F(OlderStack, BackRunsTheNewestActionFirstThenClosesTheScreenTheWayItCame) {
  older.go(Page{"b"}, {.tran = Transition::upOveray});
  rest();
  log.clear();
  const BackKeyAction action = older.addBackKeyAction([this] { log.push_back("action"); });
  older.back();
  // Empties the log while checking it, so the last check sees the closing hooks alone.
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("action"));
  EXPECT_EQ(older.size(), 2);

  // The action was used up by the first back, so this one closes the screen.
  older.back();
  EXPECT_TRUE(ui().pageMoveState());
  // The screen beneath is visible from the start of the move, not only at its end.
  EXPECT_TRUE(pages["a"]->isVisible());
  EXPECT_EQ(older.getCurrentSceneName(), "older.page");
  wait(200ms);
  // It came up from below, so halfway through the closing it is on its way down again.
  EXPECT_GT(pages["b"]->y(), 0);
  rest();
  EXPECT_FALSE(ui().pageMoveState());
  EXPECT_FALSE(pages["b"]);
  EXPECT_EQ(older.size(), 1);
  EXPECT_EQ(older.top(), pages["a"].get());
  EXPECT_THAT(log, ElementsAre("a.afterShow", "b.beganHide", "b.beganRemove"));
  EXPECT_THAT(alert(), IsEmpty());
}

TEST_F(OlderStack, AClosedScreenLeavesNothingBehind) {
  // Counted with only "a" open and at rest, which is the state that the closing has to restore.
  const size_t objects = ui().objectCount();
  older.go(Page{"b"});
  rest();
  EXPECT_GT(ui().objectCount(), objects);
  older.back();
  rest();
  EXPECT_FALSE(pages["b"]);
  EXPECT_EQ(ui().objectCount(), objects);
}

TEST_F(OlderStack, ReportsEachOpeningWithItsPathAsAScreenView) {
  older.go(Page{"b"});
  rest();
  ASSERT_EQ(network().count("collect"), 1);
  EXPECT_THAT(network().last("collect").request.url, HasSubstr("&t=screenview&cd=older.page&"));
  older.back();
  rest();
  // Coming back to "a" is not an opening, so the count stays at 1.
  EXPECT_EQ(network().count("collect"), 1);
}

}  // namespace
}  // namespace rovido
