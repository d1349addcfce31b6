/*
 * Runs one frame at a time and turns raw finger and wheel input into calls on the objects of the
 * tree. Each touch phase goes either to the focused object or to the listeners that a walk down
 * the tree finds under the point. The objects reached when the finger came down are remembered as
 * weak handles, and one of them may get the tap when it lifts. Removed objects wait in a list
 * until the end of the frame.
 */
#include "engine/stage.h"

#include <cmath>
#include <ranges>

#include "engine/painter.h"
#include "engine/shapes.h"

namespace rovido {
namespace {

constexpr double tapDistance = 5;
constexpr Millis tapTime = 500ms;

}  // namespace

Stage::Stage(const Clock& clock, Fonts& fonts, Pictures& pictures, NativeWidgets& widgets)
    : scheduler(clock), fonts(fonts), pictures(pictures), widgets(widgets), root_(new Group(*this)) {}

Stage::~Stage() { removeEverything(); }

void Stage::removeEverything() {
  root_->removeChildren();
  freeRemoved();
}

void Stage::setBackground(Color color) {
  background_ = color;
  needsPaint_ = true;
}

void Stage::frame() {
  scheduler.runFrame();
  frameEnded();
  // Freeing comes last, so objects removed by a timer, a motion or a frameEnded listener still
  // exist while the rest of those run.
  freeRemoved();
}

void Stage::freeRemoved() {
  // A dying object gives its handles back, which may remove others.
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Stage::paint(Canvas& canvas) {
  // Cleared before the painting, so that a request made during it is kept for the next one.
  needsPaint_ = false;
  repainter_.paint(canvas, *root_, background_);
}

std::unique_ptr<OffscreenCanvas> Stage::capture(DisplayObject& object, const Rect& area,
                                                std::optional<double> pixelsPerUnit) {
  auto offscreen = pictures.offscreen(area.size(), pixelsPerUnit);
  // The area is in stage coordinates, so the parents' transform goes in first and then the shift:
  // with area.left at 100, what stands at 130 on the stage lands at 30.
  const Transform parentToStage = object.parent() ? object.parent()->toStage() : Transform();
  paintTree(offscreen->canvas(), object, Transform::translation({-area.left, -area.top}) * parentToStage,
            background_);
  return offscreen;
}

void Stage::touch(TouchPhase phase, Point point) {
  if (phase == TouchPhase::began) {
    // A new touch first cancels the running one. The inner call empties finger_, so old listeners
    // hear their end before the new touch begins.
    if (finger_) touch(TouchPhase::cancelled, point);
    finger_ = Finger{.start = point, .since = scheduler.now()};
    finger_->tapCandidates = deliver({phase, point, point});
    return;
  }
  if (!finger_) return;

  const TouchEvent event{phase, point, finger_->start};
  // Cleared for good: a finger that strays 6 units and comes back no longer taps, while one that
  // strays exactly 5 still does.
  if (std::hypot(event.moved().x, event.moved().y) > tapDistance) finger_->tapCandidates.clear();
  deliver(event);
  if (phase == TouchPhase::moved) return;

  releaseFocus();
  // The finger is taken out before the tap runs, so the listener already finds the stage without a
  // touch.
  const Finger lifted = *std::exchange(finger_, std::nullopt);
  if (phase != TouchPhase::ended || scheduler.now() - lifted.since > tapTime) return;
  // Candidates are topmost first and stop at the object that took the touch, so nothing beneath it
  // is tapped. One that has since gone or is hidden is passed over for the next.
  for (const auto& candidate : lifted.tapCandidates) {
    if (candidate && candidate->tapListener_ && candidate->isShown()) return run(candidate->tapListener_);
  }
}

std::vector<Weak<DisplayObject>> Stage::deliver(const TouchEvent& event) {
  std::vector<Weak<DisplayObject>> reached;
  // The loop walks its own copy of weak handles, so listeners may move the focus or remove objects
  // meanwhile. With a focus the place of the finger does not matter.
  for (const auto& object : focus_ ? std::vector{*focus_} : listenersAt(event.point)) {
    if (!object) continue;
    reached.push_back(object);
    const auto listener = object->touchListener_;  // kept, since it may replace itself
    if (listener && listener->touch(event)) break;
  }
  return reached;
}

void Stage::wheel(Point point, Point delta) {
  if (finger_) return;
  for (const auto& listener : listenersAt(point)) {
    // An object that listens for taps alone does not hold the wheel back from what lies beneath.
    if (!listener->touchListener_) continue;
    // What would take a touch here also keeps the wheel from lists that it does not stand in.
    for (DisplayObject* object = listener.get(); object && !object->wheel(delta);) object = object->parent();
    return;
  }
}

std::vector<Weak<DisplayObject>> Stage::listenersAt(Point point) {
  std::vector<Weak<DisplayObject>> listeners;
  const auto visit = [&listeners](const auto& self, DisplayObject& object, Point inParent) -> bool {
    // A scale of 0 could not be inverted below.
    if (!object.visible_ || object.alpha_ <= 0 || object.scale_ == 0) return false;
    const Point local = object.toParent().inverted().map(inParent);
    if (!object.localBounds().contains(local)) return false;
    bool hit = true;
    if (Group* group = object.asGroup()) {
      hit = dynamic_cast<Container*>(group) != nullptr;  // a plain group is only where its children are
      // The |= visits the remaining children even after a hit, since those beneath must be listed
      // too.
      for (const auto& child : group->children() | std::views::reverse) hit |= self(self, *child, local);
    }
    if (hit && (object.touchListener_ || object.tapListener_)) listeners.emplace_back(object);
    return hit;
  };
  visit(visit, *root_, point);
  return listeners;
}

}  // namespace rovido
