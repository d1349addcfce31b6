#include "ui/overlay.h"

#include "ui/ui.h"

namespace rovido {

Overlay::Overlay(Group& parent)
    : Group(parent), backKeyAction_(Ui::of(parent).addBackKeyAction([this] { onBackKey(); })) {}

Overlay::Overlay(Group& layer, Lifetime owner) : Overlay(layer) {
  stage().frameEnded.listen(*this, [this, owner = std::move(owner)] {
    if (!owner.alive()) remove();
  });
}

void Overlay::hide() {
  if (!isOpen()) return;
  open_ = false;
  giveBack();
  leave();
}

void Overlay::leaveBy(Motion motion) {
  entrance_.cancel();
  motion.onComplete = [this, then = std::move(motion.onComplete)] {
    remove();
    run(then);
  };
  transitionTo(std::move(motion));
}

void Overlay::coverNativeWidgets() {
  const SceneStack* stack = Ui::of(*this).currentScene;
  if (!stack || !stack->top()) return;
  for (DisplayObject* widget : stack->top()->getNativeDisplay()) {
    if (widget->isVisible()) covered_.emplace_back(widget->setVisible(false));
  }
}

Action Overlay::whileOpen(Action action) {
  return [this, action = std::move(action)] {
    if (isOpen()) run(action);
  };
}

void Overlay::giveBack() {
  backKeyAction_.release();
  for (const auto& widget : std::exchange(covered_, {})) {
    if (widget) widget->setVisible(true);
  }
}

}  // namespace rovido
