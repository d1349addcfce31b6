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
  return true;
}

void TouchTarget::press() {
  touchState_ = TouchState::none;
  if (Ui::of(control_).pageMoveState()) return;
  control_.stage().setFocus(control_);
  run(beganAction);
  touchState_ = TouchState::began;

  for (auto* list = control_.ancestor<ScrollView>(); list; list = list->ancestor<ScrollView>()) {
    const auto* gliding = dynamic_cast<const Gliding*>(list);
    if (!gliding || !gliding->isMove()) continue;
    touchState_ = TouchState::stop;
    list->stop();
  }
}

void TouchTarget::move(const TouchEvent& event) {
  if (touchState_ == TouchState::began) touchState_ = TouchState::moved;

  if (ScrollView* list = listThatTakes(event.moved())) {
    letGo();
    return list->takeFocus(event);
  }
  auto* slide = control_.ancestor<SlideDrag>();
  if (slide && touchState_ == TouchState::moved && std::abs(event.moved().x) > slideThreshold) {
    letGo();
    return slide->takeFocus(event);
  }

  if (movedAction) return run(movedAction, event);
  if (touchState_ == TouchState::moved && !control_.stageBounds().strictlyContains(event.point)) {
    letGo();
    // A slow drag may cross the control's edge before it has gone far enough to count as one.
    if (ScrollView* list = control_.ancestor<ScrollView>()) list->takeFocus(event);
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

// A move that is far enough along both axes goes to the vertical list.
ScrollView* TouchTarget::listThatTakes(Point movement) const {
  for (const Orientation orientation : {Orientation::vertical, Orientation::horizontal}) {
    auto* list = control_.ancestor<ScrollView>();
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
  auto* hooks = dynamic_cast<TouchHooks*>(control.touchListener());
  (hooks ? *hooks : TouchManager::touch(control)).action = std::move(action);
}

void setPressAction(DisplayObject& control, std::function<void(bool pressed)> showPressed, Action action) {
  const auto act = [showPressed, action = std::move(action)] {
    showPressed(false);
    run(action);
  };
  TouchManager::touch(control, {.action = act,
                                .beganAction = [showPressed] { showPressed(true); },
                                .cancel = [showPressed = std::move(showPressed)] { showPressed(false); }});
}

void setDimmingAction(DisplayObject& control, double pressedAlpha, Action action) {
  const auto dim = [&control, pressedAlpha](bool pressed) { control.setAlpha(pressed ? pressedAlpha : 1); };
  setPressAction(control, dim, std::move(action));
}

void runAction(DisplayObject& control) {
  if (const auto* hooks = dynamic_cast<TouchHooks*>(control.touchListener())) run(hooks->action);
}

}  // namespace rovido
