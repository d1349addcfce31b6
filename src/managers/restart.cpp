#include "managers/restart.h"

#include "managers/published.h"
#include "managers/social_login.h"
#include "managers/tracking_manager.h"
#include "routes/course.h"
#include "routes/experience.h"
#include "routes/home.h"
#include "routes/mypage.h"
#include "routes/start.h"
#include "store/stores.h"
#include "ui/tab_bar.h"
#include "ui/ui.h"

namespace rovido {
namespace {

// The old root goes first, or its removal would undo what the new one publishes.
void reopen(SceneStack& stack, auto root) {
  stack.allRemoveScene();
  stack.go(root);
}

}  // namespace

void Restart::softRestart(const RestartOptions& options) {
  if (options.stopsTracking) stopTracking();
  if (options.resetsLocalData) {
    resetIsDue_ = true;
    ui_.stores.UserInfoManager.resetData();  // at once: the app may be ended while the splash fades in
  }
  underSplash([this] {
    if (std::exchange(resetIsDue_, false)) resetLocalData();
    tracking_.NEAR_BY.clear();
    clearStage();
    ui_.mc_home.go(routes::Intro{.reboot = true}, {.tran = Transition::past});
  });
}

void Restart::reopenTabRoots() {
  // A start-up that still waits for its regions has opened no roots, and would be cut off.
  if (ui_.mc_home.getParam<routes::Intro>()) return softRestart();
  stopTracking();
  underSplash([this] {
    ui_.NicknameLayer.setVisible(false);
    reopen(ui_.mc_home, routes::Home{});
    reopen(ui_.mc_travel, routes::Course{});
    reopen(ui_.mc_travel_goods, routes::TravelGoods{});
    reopen(ui_.mc_mypage, routes::Mypage{});
  });
}

void Restart::stopTracking() {
  tracking_.stop();
  tracking_.emptyQueues();
}

void Restart::underSplash(Action then) {
  // Native widgets would lie above the splash.
  for (SceneStack* stack : ui_.allStacks()) stack->allNativeDisplayHide();
  pending_.renew();
  ui_.IntroLayer.cover({pending_, std::move(then)});
}

void Restart::resetLocalData() {
  const auto reset = [](auto& store) {
    store.resetData();
    store.getInfo();
  };
  reset(ui_.stores.UserInfoManager);
  reset(ui_.stores.DeviceManager);
  reset(ui_.stores.LocalizeManager);
  published_.REGION_DATA.clear();
  published_.ANALYSIS.reset();
  social_.logout();
}

// Leaves the stage under the splash as a cold start finds it.
void Restart::clearStage() {
  if (ui_.MENU) ui_.MENU->remove();
  for (SceneStack* stack : ui_.allStacks()) {
    stack->allRemoveScene();
    stack->parent()->setAlpha(1).setVisible(true);
  }
  // Not the toast layer: the tracking keeps its popup and its banner there.
  for (Group* layer : {&ui_.FloatLayer, &ui_.ViewerLayer, static_cast<Group*>(&ui_.TogglePopupLayer),
                       &ui_.AlertLayer, &ui_.InputLayer, &ui_.RadarLayer, &ui_.TutorialLayer}) {
    layer->removeChildren();
  }
  ui_.LoadingLayer.dropHolds();
}

}  // namespace rovido
