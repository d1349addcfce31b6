// The display tree: objects, and the groups that own them.
//
// Lengths are content units. An object stands at its position by its anchor; a group stands by its origin
// until it is given an anchor, and then by that point of its children's bounds. Edges and sizes are those of
// the object as it stands in its parent, so `b.setTop(a.bottom() + 20_h)` works for any two siblings.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/lifetime.h"
#include "engine/scheduler.h"
#include "engine/touch.h"

namespace rovido {

class Canvas;
class Group;
class Stage;
struct Placement;

namespace Anchor {
inline constexpr Point topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Point left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Point bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
}  // namespace Anchor

// At this alpha or less an object is touched but never painted.
inline constexpr double hitAreaAlpha = 0.01;

// Where a transition takes an object; what is not named stays as it is.
struct Motion {
  std::optional<double> x, y, alpha, scale, rotation;
  Millis time = 500ms;
  Millis delay = 0ms;
  Easing easing = easing::linear;
  bool endless = false;
  Action onComplete;
};

class DisplayObject : public Owner {
 public:
  virtual ~DisplayObject();

  Stage& stage() const { return stage_; }
  Group* parent() const { return parent_; }
  // The nearest ancestor of a kind.
  template <class T>
  T* ancestor() const;

  // Safe anywhere: the object's lifetime ends at once, its memory goes at the end of the frame.
  void remove();
  void moveTo(Group& parent);
  void toFront();
  void toBack();

  Point position() const { return position_; }
  double x() const { return position_.x; }
  double y() const { return position_.y; }
  DisplayObject& setPosition(Point position);
  DisplayObject& setX(double x) { return setPosition({x, y()}); }
  DisplayObject& setY(double y) { return setPosition({x(), y}); }
  DisplayObject& setAnchor(Point anchor);
  // Stands the object on a point by the given anchor, where it stays when its size changes.
  DisplayObject& place(Point anchor, Point position) { return setAnchor(anchor).setPosition(position); }

  // In the parent's coordinates.
  Rect bounds() const { return toParent().map(localBounds()); }
  double left() const { return bounds().left; }
  double top() const { return bounds().top; }
  double right() const { return bounds().right; }
  double bottom() const { return bounds().bottom; }
  double centerX() const { return bounds().center().x; }
  double centerY() const { return bounds().center().y; }
  double width() const { return bounds().width(); }
  double height() const { return bounds().height(); }

  // These move the object, whatever its anchor.
  DisplayObject& setLeft(double value) { return setX(x() + value - left()); }
  DisplayObject& setTop(double value) { return setY(y() + value - top()); }
  DisplayObject& setRight(double value) { return setX(x() + value - right()); }
  DisplayObject& setBottom(double value) { return setY(y() + value - bottom()); }
  DisplayObject& setCenterX(double value) { return setX(x() + value - centerX()); }
  DisplayObject& setCenterY(double value) { return setY(y() + value - centerY()); }
  DisplayObject& setCenter(Point value) { return setCenterX(value.x).setCenterY(value.y); }

  double scale() const { return scale_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool isVisible() const { return visible_; }
  DisplayObject& setScale(double scale);
  DisplayObject& setRotation(double degrees);
  DisplayObject& setAlpha(double alpha);
  DisplayObject& setVisible(bool visible);
  // On the stage, visible and not at alpha 0, and so is every ancestor.
  bool isShown() const;

  virtual Rect localBounds() const = 0;
  Transform toParent() const;
  Transform toStage() const;
  Rect stageBounds() const { return toStage().map(localBounds()); }

  // Deferred work that belongs to this object.
  Task after(Millis delay, Action action);
  Task every(Millis period, Action action);
  // Starts from wherever the object stands when the delay is over.
  Task transitionTo(Motion motion);

  // A group hears the touches on its children that they do not take.
  TouchListener* touchListener() const { return touchListener_.get(); }
  void setTouchListener(std::shared_ptr<TouchListener> listener) { touchListener_ = std::move(listener); }
  void onTouch(std::function<bool(const TouchEvent&)> listener);
  DisplayObject& swallowTouches();
  // A tap follows a short touch that hardly moved, unless something above took that touch.
  void onTap(Action listener) { tapListener_ = std::move(listener); }

  // The stage's side of an object.
  virtual Group* asGroup() { return nullptr; }
  virtual void paint(Canvas& /*canvas*/, const Placement& /*placement*/) {}
  // Whether paint() leaves nothing of what lies beneath its bounds.
  virtual bool isOpaque() const { return false; }
  // Whether paint() lays one colour evenly over all of its bounds.
  virtual bool isUniform() const { return false; }
  // Where paint() may leave pixels, which can reach past the bounds.
  virtual Rect inkBounds() const { return localBounds(); }
  // Tell the painter one object from another, and whether anything about this one has changed.
  uint64_t serial() const { return serial_; }
  uint64_t version() const { return version_; }
  // True when the object scrolled for the wheel.
  virtual bool wheel(Point /*delta*/) { return false; }

 protected:
  explicit DisplayObject(Group& parent);
  explicit DisplayObject(Stage& stage);

  // To be called when localBounds() has changed, and when only the look has.
  void boundsChanged();
  void lookChanged();
  // The lifetime has just ended, by this object's removal or an ancestor's.
  virtual void onRemoved() {}

  std::optional<Point> anchor_ = Anchor::center;

 private:
  friend class Group;
  friend class Stage;

  void end();

  Stage& stage_;
  uint64_t serial_;
  uint64_t version_ = 0;
  Group* parent_ = nullptr;
  Point position_;
  double scale_ = 1;
  double rotation_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  std::shared_ptr<TouchListener> touchListener_;
  Action tapListener_;
};

class Group : public DisplayObject {
 public:
  explicit Group(Group& parent) : DisplayObject(parent) { anchor_.reset(); }

  // Builds a T from this group and the arguments, and puts it on top.
  template <class T = Group, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *child;
    attach(std::move(child));
    return added;
  }

  // Bottom first.
  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
  void removeChildren();

  // Around all children, hidden ones too; a point at the origin when there are none.
  Rect childBounds() const;
  Rect localBounds() const override { return childBounds(); }
  bool isAnchored() const { return anchor_.has_value(); }
  Group* asGroup() override { return this; }

 protected:
  explicit Group(Stage& stage) : DisplayObject(stage) { anchor_.reset(); }

 private:
  friend class DisplayObject;
  friend class Stage;

  void attach(std::unique_ptr<DisplayObject> child);
  std::unique_ptr<DisplayObject> detach(DisplayObject& child);
  void childrenChanged();

  std::vector<std::unique_ptr<DisplayObject>> children_;
  mutable std::optional<Rect> childBounds_;
};

template <class T>
T* DisplayObject::ancestor() const {
  for (Group* group = parent_; group; group = group->parent()) {
    if (auto* found = dynamic_cast<T*>(group)) return found;
  }
  return nullptr;
}

// `object` goes under `above`, or beside `before` and level with it. Both pairs are siblings.
inline DisplayObject& placeBelow(DisplayObject& object, const DisplayObject& above, double gap = 0) {
  return object.setTop(above.bottom() + gap);
}
inline DisplayObject& placeRightOf(DisplayObject& object, const DisplayObject& before, double gap = 0) {
  return object.setLeft(before.right() + gap).setCenterY(before.centerY());
}

}  // namespace rovido
