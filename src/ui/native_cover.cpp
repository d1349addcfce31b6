/*
 * Hides native widgets while something on the canvas must cover them, and remembers which ones, so
 * that uncover() shows those alone and leaves alone a widget that was hidden before.
 */
#include "ui/native_cover.h"

#include "ui/overlay.h"
#include "ui/ui.h"

namespace rovido {

void NativeCover::cover(const DisplayObject& over, Screens screens) {
  ui_ = &Ui::of(over);
  screens_ = std::move(screens);
  hide(false);
  // Ends the listener of an earlier cover(), so that only one runs at the end of a frame.
  covering_.renew();
  ui_->frameEnded.listen(covering_, [this] { hide(true); });
}

void NativeCover::hide(bool sparingOverlays) {
  const SceneObject* top = ui_->currentScene ? ui_->currentScene->top() : nullptr;
  if (!top || (screens_ && !screens_(*top))) return;
  for (DisplayObject* widget : top->getNativeDisplay()) {
    if (!widget->isVisible() || (sparingOverlays && widget->ancestor<Overlay>())) continue;
    covered_.emplace_back(widget->setVisible(false));
  }
}

void NativeCover::uncover() {
  covering_.renew();
  if (ui_ && !covered_.empty()) ui_->showNativeWidgetsLater(std::exchange(covered_, {}));
}

}  // namespace rovido
