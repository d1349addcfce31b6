/*
 * Drives a stack of screens through openings, closings and removals, and checks hook order,
 * positions and what is left once everything rests. Each probe screen reports its hooks to the
 * fixture, which logs them and then runs an action planted for that hook, so a test can interfere
 * from inside a move. Most tests finish with expectAtRestWith(), which lets moves end and then
 * compares the stack with a list of names. The fixture registers its routes before it opens "a",
 * since a route without a screen changes nothing.
 */
#include "ui/scene_stack.h"

#include "managers/event_manager.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct Probe {
  static constexpr std::string_view path = "probe";
  static Probe read(const Json& params) { return {params["name"].text()}; }

  std::string name;
};

// Tells of each hook, as "name.hook".
class ProbeScene final : public SceneWith<Probe> {
 public:
  ProbeScene(Group& stack, Probe route, std::function<void(const std::string&)> tell)
      : SceneWith(stack, std::move(route)), tell_(std::move(tell)) {}

 private:
  void create() override { tell_(params.name + ".create"); }
  void beganShow() override { tell_(params.name + ".beganShow"); }
  void afterShow() override { tell_(params.name + ".afterShow"); }
  void preHide() override { tell_(params.name + ".preHide"); }
  void beganHide() override { tell_(params.name + ".beganHide"); }
  void afterHide() override { tell_(params.name + ".afterHide"); }
  void beganRemove() override { tell_(params.name + ".beganRemove"); }

  // Called with "name.hook" for each hook; the fixture uses it both to log and to act in the
  // middle of a move.
  std::function<void(const std::string&)> tell_;
};

// A screen whose params may be empty.
struct Detail {
  static constexpr std::string_view path = "detail";
  // Missing keys are allowed: params that hold only isSale give an info of nullopt.
  static Detail read(const Json& params) {
    return {params["info"].optionalText(), params["isSale"].isTrue()};
  }

  std::optional<std::string> info;
  bool isSale = false;
};

class DetailScene final : public SceneWith<Detail> {
 public:
  using SceneWith::SceneWith;

 private:
  void create() override {}
};

// A route that no screen has been written for.
struct Unbuilt {
  static constexpr std::string_view path = "unbuilt";
};

// Begins with the screen "a" on view.
class Stack : public testing::Test, public TestApp {
 protected:
  Stack() {
    ui().routes.add<Probe>([this](SceneStack& on, Probe route) -> SceneObject& {
      auto& scene = on.newScene<ProbeScene>(route, [this](const std::string& hook) {
        log.push_back(hook);
        // The action is taken out of the map before it runs, so it happens once even if it sets
        // off the same hook again. Hooks without a planted action hand over an empty one.
        run(std::exchange(onceAt[hook], {}));
      });
      // This must be filled before the create hook runs, because a test removes "b" through this
      // map from inside that hook.
      screens[route.name] = scene;
      return scene;
    });
    ui().routes.add<Detail>(
        [](SceneStack& on, Detail route) -> SceneObject& { return on.newScene<DetailScene>(route); });
    ui().currentScene = &stack;
    show("a");
  }

  void show(const std::string& name, Transition tran = Transition::common) {
    stack.go(Probe{name}, {.tran = tran});
    rest();
    // Clears the hooks of the opening, so that a test's log starts with what it does next.
    log.clear();
  }

  // The phone's own key reaches only an app that has been started.
  void pressBackKey() {
    app().events.keyEventHandler({});
    rest();
  }

  Action note(const std::string& word) {
    return [this, word] { log.push_back(word); };
  }

  // Nothing moves or blocks, these screens are open, and only the last of them shows, in its place.
  void expectAtRestWith(const std::vector<std::string>& names) {
    rest();
    EXPECT_FALSE(ui().pageMoveState());
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(stack.size(), names.size());
    // Compared as well as size(), so that a screen dropped from the stack but left among its
    // children is noticed.
    EXPECT_EQ(stack.children().size(), names.size());
    for (const std::string& name : names) {
      // A failed ASSERT leaves only this helper; the test that called it goes on.
      ASSERT_TRUE(screens[name]) << name;
      EXPECT_EQ(screens[name]->isVisible(), name == names.back()) << name;
    }
    // With no names there is no last one, and names.back() would be undefined.
    if (names.empty()) return;
    ASSERT_EQ(stack.top(), screens[names.back()].get());
    EXPECT_EQ(stack.top()->position(), Point{});
    EXPECT_EQ(stack.top()->entry().state, StackEntry::State::active);
  }

  SceneStack& stack = ui().mc_home;
  std::vector<std::string> log;
  std::map<std::string, Action> onceAt;
  std::map<std::string, Weak<SceneObject>> screens;
};

TEST_F(Stack, RunsTheHooksInOrder) {
  stack.go(Probe{"b"}, {.startCallBack = note("start"), .endCallBack = {*this, note("end")}});
  // These four happen inside go() itself, before a single frame has passed.
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("start", "b.create", "b.beganShow", "a.preHide"));
  expectAtRestWith({"a", "b"});
  // The rest waits for the end of the move. The new screen finishes first, then the old one hides,
  // and the end callback comes last.
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("b.afterShow", "a.beganHide", "a.afterHide", "end"));

  pressBackKey();
  // Closing mirrors opening: the screen beneath gets the show hooks, the closing one gets the hide
  // hooks, and its removal comes last.
  EXPECT_THAT(log, ElementsAre("a.beganShow", "b.preHide", "a.afterShow", "b.beganHide", "b.afterHide",
                               "b.beganRemove"));
  expectAtRestWith({"a"});
}

// The start callback runs behind the shield, and the names change only once the new screen has been created.
TEST_F(Stack, NamesTheScreenAfterItsCreateAndStartsBehindTheShield) {
  stack.go(Detail{});
  rest();
  std::vector<std::string> seen;
  // Read from inside create, where the stack must still give the old screen's name.
  onceAt["b.create"] = [this, &seen] { seen.push_back(stack.getCurrentSceneName()); };
  stack.go(Probe{"b"},
           {.startCallBack = [this, &seen] { seen.push_back(ui().pageMoveState() ? "shielded" : "open"); }});
  EXPECT_THAT(seen, ElementsAre("shielded", "detail"));
  EXPECT_EQ(stack.getCurrentSceneName(), "probe");
  EXPECT_EQ(stack.getPreviousSceneName(), "detail");
}

TEST_F(Stack, AScreenLeavesTheWayItCame) {
  // The place where the new screen starts and the place from which the one beneath returns. The
  // common move shifts the lower screen by a quarter of the width, 320 / 4 = 80, slideLeft by all
  // of it, and the two overlay moves leave it still.
  const struct {
    Transition tran;
    Point from, belowTo;
  } cases[] = {{Transition::common, {320, 0}, {-80, 0}},
               {Transition::slideLeft, {320, 0}, {-320, 0}},
               {Transition::upOveray, {0, 568}, {}},
               {Transition::downOveray, {0, -568}, {}}};
  for (const auto& [tran, from, belowTo] : cases) {
    stack.go(Probe{"b"}, {.tran = tran});
    EXPECT_EQ(screens["b"]->position(), from);
    // At 380ms the shield is still up and 20ms later it is down, so a move takes 400ms.
    wait(380ms);
    EXPECT_TRUE(ui().pageMoveState());
    wait(20ms);
    EXPECT_FALSE(ui().pageMoveState());

    stack.backScene();
    EXPECT_EQ(screens["a"]->position(), belowTo);
    // Checked inside the hook because "b" has been removed by the time the stack rests.
    onceAt["b.beganHide"] = [this, to = from] { EXPECT_EQ(screens["b"]->position(), to); };
    expectAtRestWith({"a"});
  }
}

TEST_F(Stack, ARouteWithoutAScreenSaysSoAndChangesNothing) {
  testing::internal::CaptureStderr();
  // The hold is given back although no screen opens, or the loading layer would stay up. The start
  // callback is not run.
  stack.go(Unbuilt{}, {.hold = app().LoadingLayer.hold(), .startCallBack = note("start")});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "There is no screen for unbuilt\n");
  EXPECT_FALSE(isLoading());
  EXPECT_FALSE(ui().pageMoveState());
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(stack.getCurrentSceneName(), "probe");
  expectAtRestWith({"a"});
}

TEST_F(Stack, TheTableOpensARouteByItsPathWithTheParamsThatItReads) {
  EXPECT_TRUE(ui().routes.open(stack, "probe", Json::decode(R"({"name": "b"})")));
  expectAtRestWith({"a", "b"});
  EXPECT_TRUE(ui().routes.open(stack, "detail", Json::decode(R"({"isSale": true})")));
  rest();
  EXPECT_EQ(stack.getParam<Detail>()->info, std::nullopt);
  EXPECT_TRUE(stack.getParam<Detail>()->isSale);

  // An unregistered path is reported by the return value, and the stack keeps its three screens.
  EXPECT_FALSE(ui().routes.open(stack, "unbuilt", Json::object({})));
  EXPECT_EQ(stack.getCurrentSceneName(), "detail");
  EXPECT_EQ(stack.size(), 3U);
}

TEST_F(Stack, AParamIsReplacedOnlyWhereTheScreenHoldsOne) {
  stack.go(Detail{});
  rest();
  stack.setParam(&Detail::info, "new");
  stack.setParam(&Detail::isSale, true);
  // An empty optional and a false flag both count as holding nothing, so neither is replaced.
  EXPECT_EQ(stack.getParam<Detail>()->info, std::nullopt);
  EXPECT_FALSE(stack.getParam<Detail>()->isSale);
  // Asking for another route's params than those of the top screen gives null.
  EXPECT_EQ(stack.getParam<Probe>(), nullptr);

  stack.go(Detail{.info = "old", .isSale = true});
  rest();
  stack.setParam(&Detail::info, "new");
  stack.setParam(&Detail::isSale, false);
  EXPECT_EQ(stack.getParam<Detail>()->info, "new");
  // The flag was true and so could be replaced, even by false.
  EXPECT_FALSE(stack.getParam<Detail>()->isSale);
}

TEST_F(Stack, TheBackKeyRunsActionsNewestFirstThenClosesThenAsks) {
  show("b");
  const BackKeyAction first = stack.addBackKeyAction(note("first"));
  BackKeyAction withdrawn = stack.addBackKeyAction(note("withdrawn"));
  const BackKeyAction second = stack.addBackKeyAction(note("second"));
  // Released from between the other two, so the presses go from "second" straight to "first".
  withdrawn.release();
  pressBackKey();
  pressBackKey();
  EXPECT_THAT(log, ElementsAre("second", "first"));

  // Each action served one press. With none left, this press closes "b", and the next finds a
  // single screen and asks.
  pressBackKey();
  expectAtRestWith({"a"});
  pressBackKey();
  EXPECT_EQ(alert(), message("app_exit"));
  tap(message("yes"));
  EXPECT_TRUE(hasEnded());
}

TEST_F(Stack, TheBackKeyWaitsForAMoveAndForTheOverlay) {
  stack.go(Probe{"b"});
  // Arrives during the move and is dropped. The helper then lets the move finish, so the next
  // press meets only the loading hold, and that one is dropped too.
  pressBackKey();
  Hold hold = app().LoadingLayer.hold();
  pressBackKey();
  hold.release();
  expectAtRestWith({"a", "b"});
}

TEST_F(Stack, ABackKeyActionIsRemovedFromTheScreenThatItWasAddedTo) {
  BackKeyAction ofB;
  // Although the stack still names the old screen during create, an action added here belongs to
  // the new one.
  onceAt["b.create"] = [&] { ofB = stack.addBackKeyAction(note("of b")); };
  BackKeyAction released = stack.addBackKeyAction(note("released"));
  const BackKeyAction opens = stack.addBackKeyAction([this] { stack.go(Probe{"b"}); });
  pressBackKey();
  // By now "b" is on top, but the action was added while "a" was. Its count reaches 0 because the
  // opening action has been used and this one is withdrawn from "a".
  released.release();
  EXPECT_EQ(screens["a"]->backActionCount(), 0);
  EXPECT_EQ(screens["b"]->backActionCount(), 1);
}

TEST_F(Stack, KeepsAHoldUntilAfterShow) {
  // Records the loading state at the moment of the hook; expectAtRestWith() then checks that the
  // hold was given back afterwards.
  onceAt["b.afterShow"] = [this] { log.emplace_back(isLoading() ? "held" : "given back"); };
  stack.go(Probe{"b"}, {.hold = app().LoadingLayer.hold()});
  expectAtRestWith({"a", "b"});
  EXPECT_THAT(log, Contains("held"));
}

TEST_F(Stack, AnOpeningThatIsCutShortLosesOnlyItsAfterShowAndCallback) {
  stack.go(Probe{"b"}, {.hold = app().LoadingLayer.hold(), .endCallBack = {*this, note("end")}});
  wait(100ms);
  log.clear();
  stack.go(Probe{"c"});
  expectAtRestWith({"a", "b", "c"});
  // The second go() first completes the cut move, so "a" still gets its two hide hooks. Neither
  // "b.afterShow" nor "end" appears.
  EXPECT_THAT(log, ElementsAre("a.beganHide", "a.afterHide", "c.create", "c.beganShow", "b.preHide",
                               "c.afterShow", "b.beganHide", "b.afterHide"));
  EXPECT_TRUE(screens["b"]->isFirstShow());
}

TEST_F(Stack, AClosingThatIsCutShortStillRemovesItsScreenAndOnlyThat) {
  show("b");
  show("c");
  stack.backScene();
  wait(100ms);
  // Comes while "c" is still leaving and must not close "b" as well.
  stack.backScene();
  stack.go(Probe{"d"});
  expectAtRestWith({"a", "b", "d"});
  EXPECT_THAT(log, Contains("c.beganRemove"));
  EXPECT_THAT(log, Not(Contains("b.afterShow")));
}

TEST_F(Stack, AnyHookOfAnOpeningMayOpenAnotherScreen) {
  for (const char* hook :
       {"b.create", "b.beganShow", "a.preHide", "b.afterShow", "a.beganHide", "a.afterHide"}) {
    SCOPED_TRACE(hook);
    onceAt[hook] = [this] { stack.go(Probe{"c"}); };
    // A hold goes along on each pass, so the check at rest also proves that an interrupted opening
    // gives it back.
    stack.go(Probe{"b"}, {.hold = app().LoadingLayer.hold()});
    expectAtRestWith({"a", "b", "c"});
    // Two presses close "c" and "b", so that the next pass begins with "a" alone again.
    pressBackKey();
    pressBackKey();
  }
  // The start callback runs before "c" is placed, so "b" goes in first and "c" still ends on top.
  stack.go(Probe{"c"}, {.startCallBack = [this] { stack.go(Probe{"b"}); }});
  expectAtRestWith({"a", "b", "c"});
}

TEST_F(Stack, AnyHookOfAClosingMayOpenAnotherScreen) {
  for (const char* hook :
       {"a.beganShow", "b.preHide", "a.afterShow", "b.beganHide", "b.afterHide", "b.beganRemove"}) {
    SCOPED_TRACE(hook);
    show("b");
    // The closing has to be completed although another opening begins inside it: "b" goes and "c"
    // lands directly on "a".
    onceAt[hook] = [this] { stack.go(Probe{"c"}); };
    stack.backScene();
    expectAtRestWith({"a", "c"});
    pressBackKey();
  }
}

TEST_F(Stack, AScreenMayRemoveItselfInAnyHook) {
  const auto removeB = [this] { stack.removeScene(*screens["b"]); };
  for (const char* hook : {"b.create", "b.beganShow", "b.afterShow"}) {
    SCOPED_TRACE(hook);
    onceAt[hook] = removeB;
    stack.go(Probe{"b"}, {.hold = app().LoadingLayer.hold()});
    expectAtRestWith({"a"});
  }
  for (const char* hook : {"b.preHide", "b.beganHide", "b.afterHide", "b.beganRemove"}) {
    SCOPED_TRACE(hook);
    show("b");
    onceAt[hook] = removeB;
    stack.backScene();
    expectAtRestWith({"a"});
    // The screen is already being closed when it asks for its own removal, and the two must not
    // add up to a second beganRemove.
    EXPECT_THAT(log, Contains("b.beganRemove").Times(1));

    show("b");
    // The same hooks once more, now with "b" covered by another screen instead of closed.
    onceAt[hook] = removeB;
    show("c");
    // Being covered does not fire beganRemove, so on that pass "b" is still here and is removed
    // now. Its planted action then asks for the removal again from inside it.
    if (screens["b"]) removeB();
    expectAtRestWith({"a", "c"});
    pressBackKey();
  }
}

TEST_F(Stack, AClosingEndsWellWhenTheScreenBeneathGoes) {
  show("b");
  show("c");
  stack.backScene();
  wait(100ms);
  // The screen that is coming back into view is taken away during the move, so "a" has to be shown
  // in its place.
  stack.removeScene(*screens["b"]);
  expectAtRestWith({"a"});
}

TEST_F(Stack, EmptyingItMidMoveRemovesFromTheTopAndShowsNothing) {
  show("b");
  stack.go(Probe{"c"}, {.hold = app().LoadingLayer.hold()});
  log.clear();
  stack.allRemoveScene();
  // On an empty stack both calls do nothing, and the question about leaving the app is not asked.
  stack.back();
  stack.backScene();
  expectAtRestWith({});
  // Screens go from the top down without any show or hide hooks, so no screen beneath flashes up.
  EXPECT_THAT(log, ElementsAre("c.beganRemove", "b.beganRemove", "a.beganRemove"));
  EXPECT_THAT(alert(), IsEmpty());
  EXPECT_FALSE(stack.permitAlarm().pop);
}

}  // namespace
}  // namespace rovido
