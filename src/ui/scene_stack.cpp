/*
 * Keeps the open screens in order and runs one move between them at a time. open() and backScene()
 * each describe a move and pass it to show(), which calls the first hooks and starts the motion. A
 * motion that runs to its end comes to finishMove(), and one that is cut short goes straight to
 * settleMove(), which puts the screens in place and hides or discards the leaving one. Hooks can
 * open or remove screens in the middle of all this, so code that follows a hook compares move
 * numbers to learn whether its own move is still running.
 */
#include "ui/scene_stack.h"

#include <algorithm>

#include "base/screen.h"
#include "base/text.h"
#include "platform/clock.h"
#include "store/alerts.h"
#include "ui/tab_bar.h"
#include "ui/ui.h"

namespace rovido {
namespace {

// Distances are counted in screens: {1, 0} with a share of 0.25 on a screen 400 wide gives {100,
// 0}.
Point partOfTheWay(Point screens, double share) {
  return {screens.x * screen().w * share, screens.y * screen().h * share};
}

}  // namespace

bool RouteTable::open(SceneStack& stack, std::string_view path, const Json& params) const {
  const auto opener = openers_.find(path);
  if (opener == openers_.end()) return false;
  opener->second(stack, params);
  return true;
}

void SceneStack::open(std::string_view path, void* params, GoOptions options) {
  Ui& ui = Ui::of(*this);
  const auto loader = ui.routes.loaders().find(path);
  // An unknown path is turned away before anything changes, so a running move goes on.
  if (loader == ui.routes.loaders().end()) return printLine("There is no screen for " + std::string(path));

  while (move_) settleMove();
  ui.showTouchAvoid();
  run(options.startCallBack);
  // A screen that the start callback opened comes first.
  while (move_) settleMove();
  // Settling a move calls hideTouchAvoid(), so this has to be called again.
  ui.showTouchAvoid();

  // Taken before the new screen is pushed, and held weakly because a hook may remove the screen
  // below.
  const Weak<SceneObject> below = top() ? Weak<SceneObject>(*top()) : Weak<SceneObject>();
  SceneObject& scene = loader->second(*this, params);
  scene.entry_ = {.fileName = std::string(path),
                  .name = std::string(path) + "_" + std::to_string(ui.phone.clock.secondsSinceEpoch()) + "_" +
                          std::to_string(ui.random(1, 9999999)),
                  .transAnim = options.tran.value_or(Transition::common)};
  stack_.push_back(&scene);

  // From here on the move exists, so that a hook which opens yet another screen cuts it short.
  const int number = ++movesBegun_;
  move_ = Move{.entering = scene, .leaving = below, .options = std::move(options), .number = number};
  scene.entry_.state = StackEntry::State::inactive;
  scene.create();
  // A create that opened yet another screen has named that one already.
  if (move_ && move_->number == number) setCurrentSceneName(scene.entry_.fileName);
  run(ui.hooks.screenOpened, path);
  // If create() or the hook opened another screen, that call has settled this move already and
  // there is nothing left to animate.
  if (move_ && move_->number == number) {
    show(*std::exchange(move_, {}), TransitionMotions::opening(scene.entry_.transAnim));
  }
}

void SceneStack::backScene() {
  // A second call while a screen is closing does nothing, so two quick ones close one screen, not
  // two.
  if (move_ && move_->closes) return;
  while (move_ && stack_.size() > 1) settleMove();
  if (stack_.empty()) return;
  if (stack_.size() == 1) return askToExit();

  SceneObject& below = *stack_[stack_.size() - 2];
  Ui::of(*this).showTouchAvoid();
  setCurrentSceneName(below.entry_.fileName);
  show({.entering = below, .leaving = *top(), .closes = true, .number = ++movesBegun_},
       TransitionMotions::closing(top()->entry_.transAnim));
}

void SceneStack::back() {
  // The order matters: a screen's own back action comes first, then closing the screen. On the
  // last screen the tab bar may rewind if the options allow it, and only then comes the question
  // whether to exit.
  if (stack_.empty() || top()->runBackKeyAction()) return;
  if (stack_.size() > 1) return backScene();
  const Weak<TabBar> menu = Ui::of(*this).MENU;
  if (!options_.backReturnsToFirstTab || !menu || !menu->rewind()) askToExit();
}

void SceneStack::show(Move move, const TransitionMotions& motions) {
  // Weak copies outlive move_, which a hook may replace, and turn empty if a hook removes their
  // screen.
  const Weak<SceneObject> entering = move.entering, leaving = move.leaving;
  const int number = move.number;
  const auto stillOn = [&] { return move_ && move_->number == number; };
  move_ = std::move(move);

  everyAction_[Occasion::show]();
  if (entering) entering->setTabBar(entering->tabBar);
  if (entering) entering->beganShow();
  if (stillOn() && leaving) leaving->preHide();
  if (!stillOn()) return;

  const auto step = [entering, leaving, motions](double share) {
    // With enterFrom {1, 0} the entering screen starts one width to the right and reaches its
    // place at share 1, while the leaving one goes from its place towards leaveTo.
    if (entering) entering->setPosition(partOfTheWay(motions.enterFrom, 1 - share));
    if (leaving) leaving->setPosition(partOfTheWay(motions.leaveTo, share));
  };
  // The entering screen is put at its starting point while still hidden, so it does not flash up
  // in its final place.
  step(0);
  if (entering) entering->setVisible(true);
  move_->motion = stage().scheduler.animate(*this, {.time = motions.time, .easing = motions.easing}, step,
                                            [this] { finishMove(); });
}

void SceneStack::finishMove() {
  const int number = move_->number;
  // Copied now, because settleMove() empties move_ before the callback is due.
  const Callback<> endCallBack = move_->options.endCallBack;
  Ui::of(*this).hideTouchAvoid();
  if (const Weak<SceneObject> entering = move_->entering) {
    entering->entry_.state = StackEntry::State::active;
    entering->afterShow();
    // Checked again, since afterShow() may have removed the screen.
    if (entering) entering->firstShow_ = false;
  }
  // When afterShow() began another move, this one was settled on the way. The end callback still
  // runs, as the motion did reach its end.
  if (move_ && move_->number == number) settleMove();
  endCallBack();
}

// Puts both screens where the running move would leave them. A move that is cut short ends here too, without
// its afterShow and its callback.
void SceneStack::settleMove() {
  // The move is taken out first, so the hooks below find none running and can begin their own.
  Move move = *std::exchange(move_, {});
  move.motion.cancel();
  Ui::of(*this).hideTouchAvoid();
  if (move.entering) move.entering->setPosition({}).setVisible(true);
  if (!move.leaving) return;

  // A closing screen's entry goes first, so that what its hooks open covers the screen beneath it.
  const bool removes = move.closes && std::erase(stack_, move.leaving.get()) > 0;
  hide(*move.leaving);
  // beganHide() or afterHide() may have removed the screen already, so the weak reference is asked
  // once more.
  if (removes && move.leaving) discard(*move.leaving);
}

void SceneStack::hide(SceneObject& scene) {
  everyAction_[Occasion::hide]();
  scene.beganHide();
  scene.entry_.state = StackEntry::State::inactive;
  scene.setVisible(false);
  // A screen that beganHide() removed gets no afterHide().
  if (scene.alive()) scene.afterHide();
}

void SceneStack::removeScene(SceneObject& scene) {
  // Asked before the erase, after which top() is another screen.
  const bool wasTop = &scene == top() && scene.isVisible();
  // A second call for the same screen ends here, also one made from its own beganRemove().
  if (std::erase(stack_, &scene) == 0) return;
  discard(scene);

  // The weak reference turns empty when the discarded screen was the one coming in, which leaves
  // the move without a goal.
  const bool moveLostItsScreen = move_ && !move_->entering;
  if (moveLostItsScreen) {
    if (!move_->closes) move_->leaving = {};  // it is not covered after all
    settleMove();
  }
  // Uncovers the next screen only if no hook has begun a move meanwhile and the stack is not being
  // emptied.
  if ((wasTop || moveLostItsScreen) && top() && !move_ && !emptying_) uncover(*top());
}

void SceneStack::discard(SceneObject& scene) {
  everyAction_[Occasion::remove]();
  scene.beganRemove();
  scene.remove();
}

// The screen above has gone without a motion, and this one must not stay hidden.
void SceneStack::uncover(SceneObject& scene) {
  setCurrentSceneName(scene.entry_.fileName);
  show({.entering = scene, .number = ++movesBegun_}, TransitionMotions::opening(Transition::past));
}

void SceneStack::allRemoveScene() {
  // Runs once for the whole stack, and again in discard() for each screen.
  everyAction_[Occasion::remove]();
  // Without the flag, removeScene() would bring each screen below into view just before it is
  // removed as well.
  emptying_ = true;
  while (!stack_.empty()) removeScene(*top());
  emptying_ = false;
}

BackKeyAction SceneStack::addBackKeyAction(Action action) {
  // With no screen on view the action is dropped and the handle is empty.
  return onView() ? onView()->addBackKeyAction(std::move(action)) : BackKeyAction();
}

void SceneStack::removeBackKeyAction() {
  if (onView()) onView()->removeBackKeyAction();
}

void SceneStack::addNativeDisplay(DisplayObject& widget) {
  if (top()) top()->addNativeDisplay(widget);
}

void SceneStack::removeNativeDisplay(DisplayObject& widget) {
  if (top()) top()->removeNativeDisplay(widget);
}

std::vector<DisplayObject*> SceneStack::getNativeDisplay() const {
  return top() ? top()->getNativeDisplay() : std::vector<DisplayObject*>();
}

void SceneStack::setCurrentSceneName(const std::string& path) {
  previousSceneName_ = std::exchange(currentSceneName_, path);
}

void SceneStack::askToExit() {
  Ui& ui = Ui::of(*this);
  exitAlert_();
  exitAlert_ = ui.alerts.ask(ui.getMessage("app_exit"), ui.alerts.exitAction());
}

void SceneStack::scenePrint() const {
  // The names must keep the order of StackEntry::State, whose value is the index.
  constexpr const char* states[] = {"ready", "inactive", "active"};
  for (size_t i = 0; i < stack_.size(); ++i) {
    const StackEntry& entry = stack_[i]->entry();
    printLine(std::to_string(i + 1) + " " + entry.name + " " + states[static_cast<int>(entry.state)]);
  }
}

}  // namespace rovido
