/*
 * Sets up the stage and keeps what its widgets share: the random state, the touch shield and the
 * native widgets that wait to be shown. The shield doubles as the sign that a screen is moving, so
 * showing and hiding it switches pageMoveState. The end of a frame is when the waiting widgets get
 * their chance.
 */
#include "ui/ui.h"

#include <algorithm>
#include <iterator>
#include <random>

#include "platform/clock.h"
#include "store/translate_manager.h"
#include "ui/images.h"

namespace rovido {

std::string imageFolder(Language language) { return "images/" + std::string(languageKey(language)) + "/"; }

Ui::Ui(const Phone& phone, Stores& stores, const TranslateManager& translate, Alerts& alerts, UiHooks hooks)
    : Stage(phone.clock, phone.fonts, phone.pictures, phone.widgets),
      Layers(root()),
      phone(phone),
      stores(stores),
      translate(translate),
      alerts(alerts),
      hooks(std::move(hooks)),
      randomState_(phone.clock.secondsSinceEpoch()) {
  frameEnded.listen(*this, [this] { showWaitingNativeWidgets(); });
}

// Done here, while the members still exist, because objects can reach them through Ui::of.
Ui::~Ui() { removeEverything(); }

std::string Ui::getMessage(std::string_view key) const { return translate.getMessage(key); }

int Ui::random(int low, int high) {
  // The stored number seeds a new generator for each call; its first output becomes the next seed,
  // and later output gives the result. `low` must not exceed `high`.
  std::mt19937_64 generator(randomState_);
  randomState_ = generator();
  return std::uniform_int_distribution(low, high)(generator);
}

BackKeyAction Ui::addBackKeyAction(Action action) {
  return currentScene ? currentScene->addBackKeyAction(std::move(action)) : BackKeyAction();
}

void Ui::showTouchAvoid() {
  // Calls are not counted: however often this ran, one hideTouchAvoid takes the shield away.
  if (!touchShield_) touchShield_ = newBackdrop(TempLayer, transparent);
}

void Ui::hideTouchAvoid() {
  if (touchShield_) touchShield_->remove();
}

void Ui::showNativeWidgetsLater(std::vector<Weak<DisplayObject>> widgets) {
  std::ranges::move(widgets, std::back_inserter(waitingNativeWidgets_));
}

void Ui::showWaitingNativeWidgets() {
  if (waitingNativeWidgets_.empty() || pageMoveState() || IntroLayer.state()) return;
  // The list is emptied before the loop, so widgets added meanwhile wait for a later frame. Those
  // that no longer exist are skipped.
  for (const auto& widget : std::exchange(waitingNativeWidgets_, {})) {
    if (widget) widget->setVisible(true);
  }
}

std::array<SceneStack*, 6> Ui::allStacks() const {
  return {&mc_home, &mc_travel, &mc_stamp, &mc_travel_goods, &mc_mypage, &mc_nickname};
}

}  // namespace rovido
