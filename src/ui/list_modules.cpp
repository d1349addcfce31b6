/*
 * Runs a viewer whose overlay is built on first use and held weakly, since the stage's tree owns
 * it. Methods reach it through overlay(), which builds it when needed. show() and hide() share
 * pending_, which stays set until idle() clears it.
 */
#include "ui/list_modules.h"

#include <stdexcept>

#include "engine/stage.h"
#include "ui/images.h"

namespace rovido {

Viewer::~Viewer() {
  // Nothing to remove if the overlay was never built or has already gone.
  if (overlay_) overlay_->remove();
}

Group& Viewer::overlay() {
  if (!overlay_) {
    Group& overlay = stage_.root().add();
    overlay.setPosition(screen().center()).setVisible(false);
    Rectangle& background = overlay.add<Rectangle>(screen().size(), black);
    background.swallowTouches();
    overlay_ = overlay;
    background_ = background;
  }
  return *overlay_;
}

Rectangle& Viewer::background() {
  overlay();
  return *background_;
}

void Viewer::setData(const ViewerData& data) {
  Group& items = overlay().add();
  for (DisplayObject* item : data.items) {
    item->setVisible(item == data.items.front());
    // The list keeps growing: a second call adds its items after the earlier ones.
    list_.add(*item);
    item->moveTo(items);
  }
  const auto layout = view_type.find(data.type);
  if (layout == view_type.end()) throw std::invalid_argument("Does not exist view_type.");
  layout->second(items);
}

void Viewer::attach(Group& parent) { overlay().moveTo(parent); }

void Viewer::show(const std::optional<Animator>& animator) {
  if (animator && !pending_) {
    pending_ = animator->run(overlay());
    return;
  }
  overlay().setVisible(true);
}

void Viewer::hide(const std::optional<Animator>& animator) {
  if (!animator) {
    overlay().setVisible(false);
    return;
  }
  // The old animation is cancelled before its task is replaced, while it can still be reached.
  if (pending_) animator->cancel(*pending_);
  pending_ = animator->run(overlay());
}

void Console::bind(const Json& table) {
  if (!table.isObject() && !table.isArray()) throw std::invalid_argument("");
  bound_.push_back(table);
}

}  // namespace rovido
