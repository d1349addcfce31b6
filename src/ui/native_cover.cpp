#include "ui/native_cover.h"

#include "ui/ui.h"

namespace rovido {

void NativeCover::cover(const Ui& ui) {
  if (!ui.currentScene) return;
  for (DisplayObject* widget : ui.currentScene->getNativeDisplay()) {
    if (widget->isVisible()) covered_.emplace_back(widget->setVisible(false));
  }
}

void NativeCover::uncover() {
  for (const auto& widget : std::exchange(covered_, {})) {
    if (widget) widget->setVisible(true);
  }
}

}  // namespace rovido
