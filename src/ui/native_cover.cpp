#include "ui/native_cover.h"

#include "ui/ui.h"

namespace rovido {

namespace {

bool isWithin(const DisplayObject& object, const Group* group) {
  for (const Group* parent = object.parent(); group && parent; parent = parent->parent()) {
    if (parent == group) return true;
  }
  return false;
}

}  // namespace

void NativeCover::cover(const Ui& ui, const Group* keep) {
  if (!ui.currentScene) return;
  for (DisplayObject* widget : ui.currentScene->getNativeDisplay()) {
    if (widget->isVisible() && !isWithin(*widget, keep)) covered_.emplace_back(widget->setVisible(false));
  }
}

void NativeCover::uncover() {
  for (const auto& widget : std::exchange(covered_, {})) {
    if (widget) widget->setVisible(true);
  }
}

}  // namespace rovido
