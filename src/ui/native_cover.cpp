#include "ui/native_cover.h"

#include "ui/overlay.h"
#include "ui/ui.h"

namespace rovido {

void NativeCover::cover(const Ui& ui, bool sparingOverlays) {
  if (!ui.currentScene) return;
  for (DisplayObject* widget : ui.currentScene->getNativeDisplay()) {
    if (!widget->isVisible() || (sparingOverlays && widget->ancestor<Overlay>())) continue;
    covered_.emplace_back(widget->setVisible(false));
  }
}

void NativeCover::uncover() {
  for (const auto& widget : std::exchange(covered_, {})) {
    if (widget) widget->setVisible(true);
  }
}

}  // namespace rovido
