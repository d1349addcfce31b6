/*
 * Builds the tab bar, tying each pair of icons to the scene stack it stands for. Every press runs
 * the same steps from menuTab(): choose the current stack, restore the tab bar mode of its top
 * screen, then run the tab's own action, if it has one.
 */
#include "scenes/start/tabs.h"

#include "components/services.h"
#include "components/tutorial.h"
#include "managers/published.h"
#include "managers/tracking_manager.h"
#include "managers/unconfirm_manager.h"
#include "ui/tab_bar.h"

namespace rovido {
namespace {

// While the nickname screen lies over the tabs, the back key and the popups go by that screen.
bool tabsAreCovered(const Ui& ui) { return ui.mc_nickname.top() && ui.NicknameLayer.isVisible(); }

MenuTab menuTab(const std::string& icon, SceneStack& stack, Action onPress = {}) {
  const auto press = [&stack, onPress = std::move(onPress)] {
    // Under a visible nickname screen the current scene stays as it is, but the steps below still
    // run.
    if (Ui& ui = Ui::of(stack); !tabsAreCovered(ui)) ui.currentScene = &stack;
    // An empty stack has no top screen whose mode could be applied.
    if (SceneObject* top = stack.top()) top->setTabBar(top->tabBar);
    run(onPress);
  };
  const std::string stem = G_IMG_DIR + "menu/btn_" + icon;
  return {
      .defaultFile = stem + "_a.png", .overFile = stem + "_b.png", .obj = *stack.parent(), .press = press};
}

void pressHome(Services& app) {
  app.tracking.start();
  // A size of 1 means that only the root screen is open.
  if (app.ui.mc_home.size() == 1) app.published.refreshRealtimeReview();
}

void pressMypage(Services& app) {
  if (!app.USER_INFO.isGuest()) app.published.getMyPageLatestInfo();
  app.unconfirm.refresh();
}

}  // namespace

void buildTabBar(Services& app) {
  Ui& ui = app.ui;
  ui.MENU = ui.MenuLayer.add<TabBar>(std::vector{
      menuTab("home", ui.mc_home, [&app] { pressHome(app); }),
      menuTab("travel", ui.mc_travel),
      menuTab("stamp", ui.mc_stamp, [&app] { showTutorialOnce(app, Tutorial::stamptour); }),
      menuTab("experience", ui.mc_travel_goods),
      menuTab("mypage", ui.mc_mypage, [&app] { pressMypage(app); }),
  });
}

}  // namespace rovido
