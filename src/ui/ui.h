// The app's stage: its layers, its six scene stacks and its tab bar, and the little that every widget needs
// of the app. A widget finds it through any display object, with Ui::of.
#pragma once

#include <array>
#include <string>

#include "base/language.h"
#include "engine/stage.h"
#include "platform/phone.h"
#include "ui/layers.h"
#include "ui/scene_stack.h"

namespace rovido {

class Alerts;
class TabBar;
class TranslateManager;
struct Stores;

// The folder of the pictures without words, and that of a language's pictures.
inline const std::string G_IMG_DIR = "images/GLOBAL/";
std::string imageFolder(Language language);

// What the widgets need of the floors above them.
struct UiHooks {
  std::function<void(std::string_view path)> screenOpened;
  std::function<bool()> gpsState = [] { return false; };
  std::function<bool()> locationDenied = [] { return false; };
};

class Ui final : public Stage, public Layers {
 public:
  Ui(const Phone& phone, Stores& stores, const TranslateManager& translate, Alerts& alerts, UiHooks hooks);
  ~Ui() override;

  // Every object of the app stands on a Ui.
  static Ui& of(const DisplayObject& object) { return static_cast<Ui&>(object.stage()); }

  std::string getMessage(std::string_view key) const;
  // A whole number from `low` to `high`.
  int random(int low, int high);

  // Adds to the top screen of the current stack, if there is one.
  BackKeyAction addBackKeyAction(Action action);

  // While a screen moves, a shield swallows touches, and presses and the back key are ignored.
  bool pageMoveState() const { return static_cast<bool>(touchShield_); }
  void showTouchAvoid();
  void hideTouchAvoid();

  // Makes native widgets visible again at the end of the first frame in which no screen moves and no splash
  // shows, since they would lie over either.
  void showNativeWidgetsLater(std::vector<Weak<DisplayObject>> widgets);

  const Phone& phone;
  Stores& stores;
  const TranslateManager& translate;
  Alerts& alerts;
  const UiHooks hooks;

  RouteTable routes;
  SceneStack& mc_nickname = NicknameLayer.add<SceneStack>();
  SceneStack& mc_home = HomeLayer.add<SceneStack>();
  SceneStack& mc_travel = TravelLayer.add<SceneStack>();
  SceneStack& mc_stamp = StampLayer.add<SceneStack>();
  SceneStack& mc_travel_goods = ExperienceLayer.add<SceneStack>();
  SceneStack& mc_mypage = MypageLayer.add<SceneStack>();
  std::array<SceneStack*, 6> allStacks() const;

  SceneStack* currentScene = nullptr;  // none until the first tab is selected
  Weak<TabBar> MENU;                   // none before start-up has built it, and during a restart
  std::string IMG_DIR = imageFolder(Language::US);

 private:
  void showWaitingNativeWidgets();

  Weak<DisplayObject> touchShield_;
  std::vector<Weak<DisplayObject>> waitingNativeWidgets_;
  uint64_t randomState_;
};

}  // namespace rovido
