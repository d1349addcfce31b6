/*
 * Turns touch events into calls of a control's hooks. A press takes the stage's focus; after that
 * a TouchTarget tests a move first for a list, then for a carousel, then for the owner's
 * movedAction and last for the control's edge, and may hand the touch on. If it still has the
 * touch when the finger lifts, that is a tap, unless the press stopped a gliding list. A
 * PressButton tests only the edge. setAction and runAction work on the hooks of either.
 */
#include "ui/touch_manager.h"

#include <cmath>

#include "engine/scroll_view.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr double slideThreshold = 4;

template <class Listener>
Listener& listen(DisplayObject& control, TouchHooks hooks) {
  const auto listener = std::make_shared<Listener>(control, std::move(hooks));
  control.setTouchListener(listener);
  return *listener;
}

}  // namespace

bool TouchTarget::touch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    press();
  } else if (touchState_ != TouchState::none) {
    event.phase == TouchPhase::moved ? move(event) : lift(event);
  }
  // True for an ignored touch as well, which keeps it from passing through the control.
  return true;
}

void TouchTarget::press() {
  touchState_ = TouchState::none;
  // The state stays none, so the moves and the lift of this touch are ignored too.
  if (Ui::of(control_).pageMoveState()) return;
  control_.stage().setFocus(control_);
  run(beganAction);
  touchState_ = TouchState::began;

  // Goes all the way up, because a strip can stand in another list and both may be gliding.
  for (auto* list = parentScroll(); list; list = list->ancestor<ScrollView>()) {
    const auto* gliding = dynamic_cast<const Gliding*>(list);
    if (!gliding || !gliding->isMove()) continue;
    touchState_ = TouchState::stop;
    list->stop();
  }
}

// A press that only stopped a gliding list is never a tap, but a sideways drag from it still turns the
// carousel, as one from the carousel's own background does.
void TouchTarget::move(const TouchEvent& event) {
  if (touchState_ == TouchState::began) touchState_ = TouchState::moved;

  if (ScrollView* list = listThatTakes(event.moved())) {
    // Comes first, so that the control has lost the focus and run its cancel hook by the time the
    // list takes the touch.
    letGo();
    return list->takeFocus(event);
  }
  SlideDrag* slide = parentSlide();
  if (slide && std::abs(event.moved().x) > slideThreshold) {
    letGo();
    return slide->takeFocus(event);
  }

  if (movedAction) return run(movedAction, event);
  if (touchState_ == TouchState::moved && !control_.stageBounds().strictlyContains(event.point)) {
    letGo();
    // A slow drag may cross the edge of a small control before it has gone far enough to count as one: it
    // goes to whichever of the two it leans towards.
    const bool sideways = std::abs(event.moved().x) > std::abs(event.moved().y);
    // A touch that left the control after moving 3 across and 2 down is short of slideThreshold
    // but leans sideways, so the carousel gets it. Without a carousel it goes to the list.
    if (slide && sideways) return slide->takeFocus(event);
    if (ScrollView* list = parentScroll()) list->takeFocus(event);
  }
}

void TouchTarget::lift(const TouchEvent& event) {
  const TouchState state = std::exchange(touchState_, TouchState::none);
  control_.stage().releaseFocus();
  run(event.phase == TouchPhase::ended && state != TouchState::stop ? action : cancel);
}

void TouchTarget::letGo() {
  touchState_ = TouchState::none;
  control_.stage().releaseFocus();
  run(cancel);
}

ScrollView* TouchTarget::parentScroll() const { return control_.ancestor<ScrollView>(); }

SlideDrag* TouchTarget::parentSlide() const { return control_.ancestor<SlideDrag>(); }

// A move that is far enough along both axes goes to the vertical list.
ScrollView* TouchTarget::listThatTakes(Point movement) const {
  for (const Orientation orientation : {Orientation::vertical, Orientation::horizontal}) {
    // Finds the nearest list of this orientation and passes over the others, so a control in a
    // horizontal strip within a vertical list can drag either.
    auto* list = parentScroll();
    while (list && list->orientation() != orientation) list = list->ancestor<ScrollView>();
    if (list && std::abs(list->along(movement)) > ScrollView::dragThreshold) return list;
  }
  return nullptr;
}

bool PressButton::touch(const TouchEvent& event) {
  if (locked_) return false;
  if (event.phase == TouchPhase::began) {
    isFocus_ = !Ui::of(control_).pageMoveState();
    if (!isFocus_) return true;
    control_.stage().setFocus(control_);
    run(beganAction);
    control_.transitionTo({.alpha = 0.5, .time = 10ms});
  } else if (isFocus_ &&
             (event.phase != TouchPhase::moved || !control_.stageBounds().strictlyContains(event.point))) {
    // Reached when the finger lifts, when the touch is called off or when a move leaves the
    // button. Coming back does not revive the press.
    isFocus_ = false;
    control_.stage().releaseFocus();
    run(event.phase == TouchPhase::ended ? action : cancel);
    control_.transitionTo({.alpha = 1, .time = 10ms});
  }
  return true;
}

TouchTarget& TouchManager::touch(DisplayObject& control, TouchHooks hooks) {
  return listen<TouchTarget>(control, std::move(hooks));
}

PressButton& TouchManager::initButton(DisplayObject& control, TouchHooks hooks) {
  return listen<PressButton>(control, std::move(hooks));
}

void TouchManager::tap(DisplayObject& control, Action action) { control.onTap(std::move(action)); }

void setAction(DisplayObject& control, Action action) {
  // Finds the hooks of a TouchTarget or a PressButton. Another kind of listener, or none, gives
  // null, and the object then gets a new TouchTarget.
  auto* hooks = dynamic_cast<TouchHooks*>(control.touchListener());
  (hooks ? *hooks : TouchManager::touch(control)).action = std::move(action);
}

void setPressAction(DisplayObject& control, std::function<void(bool pressed)> showPressed, Action action) {
  const auto act = [showPressed, action = std::move(action)] {
    showPressed(false);
    run(action);
  };
  // Initializers are evaluated in order, so beganAction has its copy of showPressed before the
  // cancel hook moves it away.
  TouchManager::touch(control, {.action = act,
                                .beganAction = [showPressed] { showPressed(true); },
                                .cancel = [showPressed = std::move(showPressed)] { showPressed(false); }});
}

void setDimmingAction(DisplayObject& control, double pressedAlpha, Action action) {
  // A press ends at full alpha, whatever the control had before it.
  const auto dim = [&control, pressedAlpha](bool pressed) { control.setAlpha(pressed ? pressedAlpha : 1); };
  setPressAction(control, dim, std::move(action));
}

// Skips beganAction, and does nothing for an object whose listener has no TouchHooks.
void runAction(DisplayObject& control) {
  if (const auto* hooks = dynamic_cast<TouchHooks*>(control.touchListener())) run(hooks->action);
}

}  // namespace rovido
