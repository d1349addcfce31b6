// The touch listeners that the app's controls share. They decide whether the finger is tapping a control or
// dragging the list, strip or carousel that the control stands in; those are found up the display tree.
#pragma once

#include "engine/display_object.h"

namespace rovido {

class ScrollView;

// A carousel's side of a drag that began on one of its slides.
class SlideDrag {
 public:
  // Takes the running touch over.
  virtual void takeFocus(const TouchEvent& event) = 0;

 protected:
  ~SlideDrag() = default;
};

// What a list tells the controls in it, so that a press on a gliding list only stops it.
class Gliding {
 public:
  virtual bool isMove() const = 0;

 protected:
  ~Gliding() = default;
};

struct TouchHooks {
  Action action;       // the finger lifted, and the touch still counts as a tap
  Action beganAction;  // the finger went down
  Action cancel;       // the press is over and was no tap
  std::function<void(const TouchEvent&)> movedAction;  // with it, the finger may leave the control
};

// The hooks are read when they are due, so an owner may replace a card's `action` at any time.
class TouchTarget final : public TouchListener, public TouchHooks {
 public:
  TouchTarget(DisplayObject& control, TouchHooks hooks) : TouchHooks(std::move(hooks)), control_(control) {}

  bool touch(const TouchEvent& event) override;

 private:
  enum class TouchState { none, began, stop, moved };

  void press();
  void move(const TouchEvent& event);
  void lift(const TouchEvent& event);
  void letGo();
  ScrollView* listThatTakes(Point movement) const;
  // The list and the carousel that the control stands in, if any: those that take its drags.
  ScrollView* parentScroll() const;
  SlideDrag* parentSlide() const;

  DisplayObject& control_;
  TouchState touchState_ = TouchState::none;
};

// Fades to half while it is pressed, and hands no drag over.
class PressButton final : public TouchListener, public TouchHooks {
 public:
  PressButton(DisplayObject& control, TouchHooks hooks) : TouchHooks(std::move(hooks)), control_(control) {}

  // A locked button lets touches through.
  void lockButton(bool locked) { locked_ = locked; }
  bool touch(const TouchEvent& event) override;

 private:
  DisplayObject& control_;
  bool locked_ = false;
  bool isFocus_ = false;
};

namespace TouchManager {

// Each makes the object a control, in place of what it was.
TouchTarget& touch(DisplayObject& control, TouchHooks hooks = {});
PressButton& initButton(DisplayObject& control, TouchHooks hooks);
void tap(DisplayObject& control, Action action);

}  // namespace TouchManager

// Makes an object run `action` when it is tapped; a control keeps its other hooks.
void setAction(DisplayObject& control, Action action);
// The same for a control with a pressed look, which it loses before the action runs.
void setPressAction(DisplayObject& control, std::function<void(bool pressed)> showPressed, Action action);
// And for one that is drawn at `pressedAlpha` while the finger is on it.
void setDimmingAction(DisplayObject& control, double pressedAlpha, Action action);
// Does what a tap on the control would do.
void runAction(DisplayObject& control);

}  // namespace rovido
