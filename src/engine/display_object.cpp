/*
 * Keeps the display tree in step with the stage: groups own their children, and each change to an
 * object ends in boundsChanged() or lookChanged(), which raise its version and ask for a paint
 * where one can show. Bounds are worked out on demand from the children and cached per group until
 * something below changes. Removal ends the lifetimes of a whole subtree at once but hands the
 * memory to the stage, so code still running inside a removed object keeps valid ground under it.
 */
#include "engine/display_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/shapes.h"
#include "engine/stage.h"

namespace rovido {
namespace {

class FunctionListener final : public TouchListener {
 public:
  explicit FunctionListener(std::function<bool(const TouchEvent&)> function)
      : function_(std::move(function)) {}
  bool touch(const TouchEvent& event) override { return function_(event); }

 private:
  std::function<bool(const TouchEvent&)> function_;
};

// Where a transition found its object on the first step.
struct Pose {
  double x, y, alpha, scale, rotation;
};

// A group that anchors on its children shifts with their bounds, even with those of hidden ones.
bool shiftsShownGroup(const DisplayObject& object) {
  for (const Group* group = object.parent(); group; group = group->parent()) {
    if (dynamic_cast<const Container*>(group)) break;
    // A hidden anchored group does not end the search, since a group further up may be shown and
    // anchored too.
    if (group->isAnchored() && group->isShown()) return true;
  }
  return false;
}

}  // namespace

DisplayObject::DisplayObject(Stage& stage) : stage_(stage), serial_(++stage.serials_) {
  ++stage_.objectCount_;
}

// The parent is known from the start, so that a constructor can look up the tree.
DisplayObject::DisplayObject(Group& parent) : DisplayObject(parent.stage()) { parent_ = &parent; }

DisplayObject::~DisplayObject() { --stage_.objectCount_; }

void DisplayObject::remove() {
  // An ended object still passes while its parent lives: attach() removes a child that ended
  // during its own construction. If both have ended, the child stays with its parent and goes with
  // it.
  if (!parent_ || (!alive() && !parent_->alive())) return;
  // While the object is still being built, detach() finds nothing and only the lifetime ends here;
  // attach() does the rest.
  if (auto detached = parent_->detach(*this)) stage_.removed_.push_back(std::move(detached));
  end();
}

void DisplayObject::end() {
  if (!alive()) return;
  // The lifetime ends before any onRemoved() runs, so a nested call to end() returns at once.
  // Children hear onRemoved() before their group does.
  endLifetime();
  if (Group* group = asGroup()) {
    // By index: a child's onRemoved() may add to the group.
    for (size_t i = 0; i < group->children_.size(); ++i) group->children_[i]->end();
  }
  onRemoved();
}

void DisplayObject::moveTo(Group& parent) {
  if (!alive()) return;
  // attach() appends, so the object becomes the topmost child, also when the parent stays the
  // same.
  if (auto detached = parent_->detach(*this)) parent.attach(std::move(detached));
}

void DisplayObject::toFront() {
  if (alive()) moveTo(*parent_);
}

void DisplayObject::toBack() {
  if (!alive()) return;
  toFront();
  auto& siblings = parent_->children_;
  // With children a, b, c, sending b back gives a, c, b and then b, a, c. An object still being
  // built is not in the list, and then the order must stay.
  if (!siblings.empty() && siblings.back().get() == this) {
    std::rotate(siblings.begin(), siblings.end() - 1, siblings.end());
  }
}

DisplayObject& DisplayObject::setPosition(Point position) {
  if (std::exchange(position_, position) != position) boundsChanged();
  return *this;
}

DisplayObject& DisplayObject::setAnchor(Point anchor) {
  // A group without an anchor differs from every point, so its first anchor counts as a change,
  // even topLeft.
  if (std::exchange(anchor_, anchor) != anchor) boundsChanged();
  return *this;
}

DisplayObject& DisplayObject::setScale(double scale) {
  if (std::exchange(scale_, scale) != scale) boundsChanged();
  return *this;
}

DisplayObject& DisplayObject::setRotation(double degrees) {
  if (std::exchange(rotation_, degrees) != degrees) boundsChanged();
  return *this;
}

DisplayObject& DisplayObject::setAlpha(double alpha) {
  // Clamped before the comparison, so 1.5 on an object at alpha 1 changes nothing.
  alpha = std::clamp(alpha, 0.0, 1.0);
  if (std::exchange(alpha_, alpha) != alpha) lookChanged();
  return *this;
}

DisplayObject& DisplayObject::setVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible) lookChanged();
  return *this;
}

bool DisplayObject::isShown() const {
  return alive() && visible_ && alpha_ > 0 && (!parent_ || parent_->isShown());
}

Transform DisplayObject::toParent() const {
  Transform transform{scale_, 0, 0, scale_, position_.x, position_.y};
  if (rotation_ != 0) {
    const double angle = rotation_ * std::numbers::pi / 180;
    transform.a = transform.d = scale_ * std::cos(angle);
    transform.b = scale_ * std::sin(angle);
    transform.c = -transform.b;
  }
  // Without an anchor the children's bounds are not needed, and the local origin lands on the
  // position.
  if (!anchor_) return transform;
  const Rect local = localBounds();
  const Point pivot{local.left + anchor_->x * local.width(), local.top + anchor_->y * local.height()};
  // The pivot shift applies first, then scale and rotation, then the position. A 100 by 40 box
  // from the origin, centred on (200, 100) at scale 2, has its pivot at (50, 20) and its top left
  // lands on (100, 60).
  return transform * Transform::translation(Point{} - pivot);
}

Transform DisplayObject::toStage() const { return parent_ ? parent_->toStage() * toParent() : toParent(); }

Task DisplayObject::after(Millis delay, Action action) {
  return stage_.scheduler.after(*this, delay, std::move(action));
}

Task DisplayObject::every(Millis period, Action action) {
  return stage_.scheduler.every(*this, period, std::move(action));
}

Task DisplayObject::transitionTo(Motion motion) {
  const Timing timing{motion.time, motion.delay, motion.easing, motion.endless};
  // Taken out before the motion moves into the step.
  Action onComplete = std::exchange(motion.onComplete, {});
  auto step = [this, to = std::move(motion), from = std::optional<Pose>()](double share) mutable {
    if (!from) from = Pose{x(), y(), alpha_, scale_, rotation_};
    // From 100 to 300, a share of 0.25 gives 150, and a curve that overshoots to 1.1 gives 320.
    // Unnamed values are not written, so another transition may drive them meanwhile.
    if (to.x) setX(std::lerp(from->x, *to.x, share));
    if (to.y) setY(std::lerp(from->y, *to.y, share));
    if (to.alpha) setAlpha(std::lerp(from->alpha, *to.alpha, share));
    if (to.scale) setScale(std::lerp(from->scale, *to.scale, share));
    if (to.rotation) setRotation(std::lerp(from->rotation, *to.rotation, share));
  };
  return stage_.scheduler.animate(*this, timing, std::move(step), std::move(onComplete));
}

void DisplayObject::onTouch(std::function<bool(const TouchEvent&)> listener) {
  touchListener_ = std::make_shared<FunctionListener>(std::move(listener));
}

DisplayObject& DisplayObject::swallowTouches() {
  onTouch([](const TouchEvent&) { return true; });
  return *this;
}

void DisplayObject::boundsChanged() {
  ++version_;
  if (parent_) parent_->childrenChanged();
  // The walks up the tree are skipped once a paint is due.
  if (!stage_.needsPaint_ && (isShown() || shiftsShownGroup(*this))) stage_.needsPaint_ = true;
}

// Neither alpha nor visibility enters the bounds, so the cached ones stay.
void DisplayObject::lookChanged() {
  ++version_;
  // The parent is asked, because this object may just have been hidden.
  if (!parent_ || parent_->isShown()) stage_.needsPaint_ = true;
}

void Group::removeChildren() {
  while (alive() && !children_.empty()) children_.back()->remove();
}

Rect Group::childBounds() const {
  if (childBounds_) return *childBounds_;
  std::optional<Rect> all;
  for (const auto& child : children_) {
    const Rect bounds = child->bounds();
    // An empty group would otherwise stretch the union to the point where it stands.
    const bool isEmptyGroup = child->asGroup() && bounds.size() == Size{};
    if (!isEmptyGroup) all = all ? all->united(bounds) : bounds;
  }
  childBounds_ = all.value_or(Rect{});
  return *childBounds_;
}

void Group::attach(std::unique_ptr<DisplayObject> child) {
  DisplayObject& attached = *children_.emplace_back(std::move(child));
  attached.parent_ = this;
  attached.boundsChanged();
  // A child added to an ended group ends too, but the group keeps it.
  if (!alive()) attached.end();
  if (!attached.alive()) attached.remove();  // it removed itself while it was being built
}

std::unique_ptr<DisplayObject> Group::detach(DisplayObject& child) {
  // Must come while parent_ is still set, so that the old ancestors drop their cached bounds.
  child.boundsChanged();
  const auto slot = std::find_if(children_.rbegin(), children_.rend(),
                                 [&](const auto& candidate) { return candidate.get() == &child; });
  if (slot == children_.rend()) return nullptr;  // it is still being built
  std::unique_ptr<DisplayObject> detached = std::move(*slot);
  // A reverse iterator's base() is one place past its element, hence the step before converting.
  children_.erase(std::next(slot).base());
  detached->parent_ = nullptr;
  return detached;
}

void Group::childrenChanged() {
  for (Group* group = this; group; group = group->parent()) group->childBounds_.reset();
}

}  // namespace rovido
