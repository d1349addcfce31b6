#include "scenes/start/tabs.h"

#include "components/services.h"
#include "managers/published.h"
#include "managers/tracking_manager.h"
#include "managers/unconfirm_manager.h"
#include "ui/list_view.h"
#include "ui/tab_bar.h"

namespace rovido {
namespace {

struct Tab {
  std::string icon;
  SceneStack& stack;
  const Weak<ListView>& list;  // its root screen's, once that has published one
  Action onPress;
};

MenuTab menuTab(Ui& ui, const Tab& tab) {
  const auto press = [&ui, tab] {
    ui.MENU->targetScroll(tab.list ? Weak<ScrollView>(*tab.list) : Weak<ScrollView>());
    ui.currentScene = &tab.stack;
    run(tab.onPress);
  };
  const std::string stem = G_IMG_DIR + "menu/btn_" + tab.icon;
  return {.defaultFile = stem + "_a.png",
          .overFile = stem + "_b.png",
          .obj = *tab.stack.parent(),
          .press = press};
}

void pressHome(Services& app) {
  app.tracking.start();
  if (app.ui.mc_home.size() == 1) app.published.refreshRealtimeReview();
}

void pressMypage(Services& app) {
  if (!app.USER_INFO.isGuest()) app.published.getMyPageLatestInfo();
  app.unconfirm.refresh();
}

}  // namespace

void buildTabBar(Services& app) {
  Ui& ui = app.ui;
  const Published& lists = app.published;
  ui.MENU = ui.MenuLayer.add<TabBar>(std::vector{
      menuTab(ui, {"home", ui.mc_home, lists.scroll_home, [&app] { pressHome(app); }}),
      menuTab(ui, {"travel", ui.mc_travel, lists.scroll_course}),
      menuTab(ui, {"stamp", ui.mc_stamp, lists.scroll_stamp}),
      menuTab(ui, {"experience", ui.mc_travel_goods, lists.scroll_travel_goods}),
      menuTab(ui, {"mypage", ui.mc_mypage, lists.scroll_mypage, [&app] { pressMypage(app); }}),
  });
}

}  // namespace rovido
