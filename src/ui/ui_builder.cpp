/*
 * Places display objects edge to edge by adding up how far each one reaches from its own position.
 * Opening a level puts it on the builder's stack, and a placement looks up the innermost open
 * level when it is made to find its reference point. It then combines the stored reach of one
 * object with the freshly measured reach of the other. Levels and placements hold plain pointers,
 * so the objects must outlive them.
 */
#include "ui/ui_builder.h"

#include <algorithm>
#include <utility>

#include "engine/shapes.h"
#include "engine/text.h"

namespace rovido {

// From the real bounds, not width times anchor: a group's origin need not lie at its anchor point.
AnchorDistances UIBuilder::anchorDistance(const DisplayObject& object) {
  const Rect bounds = object.bounds();
  // An object at x 50 with bounds from 30 to 90 gets left 20 and right 40. An origin outside the
  // bounds makes one side negative.
  return {.left = object.x() - bounds.left,
          .right = bounds.right - object.x(),
          .top = object.y() - bounds.top,
          .bottom = bounds.bottom - object.y()};
}

double UIBuilder::ratioObjWidth(const DisplayObject& object, double ratio) {
  return object.localBounds().width() * ratio;
}

double UIBuilder::ratioObjHeight(const DisplayObject& object, double ratio) {
  return object.localBounds().height() * ratio;
}

UIBuilder::Level::Level(UIBuilder& builder, DisplayObject& root)
    : builder_(builder), root_(&root), rootUI_(builder, root) {
  // The builder keeps this address, so a level must stay where it was built. `_begin` can still
  // return one because the value is constructed in place.
  builder_.levels_.push_back(this);
}

void UIBuilder::Level::close() {
  // `setRoot` closes early and the destructor calls this again, so a second call must change
  // nothing.
  if (!std::exchange(open_, false)) return;
  components_.clear();
  // Erasing by address, not popping the last, keeps the remaining levels right even if an outer
  // one closes first.
  std::erase(builder_.levels_, this);
}

const UIBuilder::UI& UIBuilder::Level::setRoot(DisplayObject& root) {
  root_ = &root;
  rootUI_ = UI(builder_, root);
  // From here on, placements through the returned reference count against the level that is then
  // innermost. The reference itself points into this level and ends with it.
  close();
  return rootUI_;
}

void UIBuilder::Level::component(DisplayObject& object) {
  components_.push_back(&object);
  refAnchor(object);
  if (Group* group = root_->asGroup()) {
    object.moveTo(*group);
  } else if (Group* parent = root_->parent()) {
    object.moveTo(*parent);
  }
}

void UIBuilder::Level::component(const std::vector<DisplayObject*>& objects) {
  for (DisplayObject* object : objects) component(*object);
}

void UIBuilder::Level::refAnchor(DisplayObject& object) const {
  object.setPosition(rootIsGroup() ? Point{} : root_->position());
}

std::vector<UIBuilder::UI> UIBuilder::Level::asUI(const std::vector<DisplayObject*>& objects,
                                                  bool addAsComponents) {
  // Reparenting comes first because the placements below measure each object in its parent's
  // units.
  if (addAsComponents) component(objects);
  std::vector<UI> placements;
  placements.reserve(objects.size());
  for (DisplayObject* object : objects) placements.push_back(UI(builder_, *object));
  return placements;
}

void UIBuilder::Level::translate(double dx, double dy) {
  const auto move = [dx, dy](DisplayObject& object) {
    object.setPosition(object.position() + Point{dx, dy});
  };
  move(*root_);
  for (DisplayObject* object : components_) move(*object);
}

UIBuilder::UI::UI(const UIBuilder& builder, DisplayObject& object)
    : builder_(&builder), object_(&object), inner_(anchorDistance(object)) {}

std::optional<Point> UIBuilder::UI::base() const {
  const Level* level = builder_->current();
  if (!level) return std::nullopt;
  return level->rootIsGroup() ? Point{} : object_->position();
}

void UIBuilder::UI::left(DisplayObject& b) const {
  // With A at x 100 reaching 20 left and B reaching 15 right, B lands at 100 - 20 - 15 = 65. Under
  // a group root the count starts at 0 and gives -35.
  if (const auto at = base()) b.setX(at->x - inner_.left - anchorDistance(b).right);
}

void UIBuilder::UI::right(DisplayObject& b) const {
  if (const auto at = base()) b.setX(at->x + inner_.right + anchorDistance(b).left);
}

void UIBuilder::UI::top(DisplayObject& b) const {
  if (const auto at = base()) b.setY(at->y - inner_.top - anchorDistance(b).bottom);
}

void UIBuilder::UI::bottom(DisplayObject& b) const {
  if (const auto at = base()) b.setY(at->y + inner_.bottom + anchorDistance(b).top);
}

void UIBuilder::UI::anchorLeft(DisplayObject& b) const {
  // This sets y, and `left` then writes x alone, so the alignment survives.
  if (const auto at = base()) b.setY(at->y);
  left(b);
}

void UIBuilder::UI::anchorRight(DisplayObject& b) const {
  if (const auto at = base()) b.setY(at->y);
  right(b);
}

void UIBuilder::UI::anchorTop(DisplayObject& b) const {
  if (const auto at = base()) b.setX(at->x);
  top(b);
}

void UIBuilder::UI::anchorBottom(DisplayObject& b) const {
  if (const auto at = base()) b.setX(at->x);
  bottom(b);
}

void UIBuilder::UI::leftTop(DisplayObject& b) const {
  left(b);
  top(b);
}

void UIBuilder::UI::leftBottom(DisplayObject& b) const {
  left(b);
  bottom(b);
}

void UIBuilder::UI::rightBottom(DisplayObject& b) const {
  right(b);
  bottom(b);
}

void UIBuilder::UI::rightTop(DisplayObject& b) const {
  right(b);
  top(b);
}

void UIBuilder::GroupUI::fill(double red, double green, double blue, double alpha) const {
  const Color color{red, green, blue, alpha};
  for (const auto& child : group_.children()) {
    // Nested groups are not descended into, and a child that is neither a rectangle nor a text is
    // left as it is.
    if (auto* rectangle = dynamic_cast<Rectangle*>(child.get())) rectangle->setFill(color);
    if (auto* text = dynamic_cast<Text*>(child.get())) text->setColor(color);
  }
}

}  // namespace rovido
