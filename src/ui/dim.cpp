/*
 * Draws a veil that allows one fade at a time: fadeTo() cancels the running one before it starts
 * the next, so a hide() during a show() is not pulled back.
 */
#include "ui/dim.h"

#include "base/screen.h"
#include "engine/shapes.h"

namespace rovido {

Dim::Dim(Group& parent) : Group(parent) {
  add<Rectangle>(Size{screen().actualW, screen().actualH}, black);
  setPosition(screen().center()).setAlpha(0);
  onTouch([this](const TouchEvent&) {
    run(touchAction_);
    return true;
  });
}

void Dim::removeAction() {
  setTapAction({});
  setTouchAction({});
}

void Dim::fadeTo(double alpha, Millis time, Easing curve) {
  fade_.cancel();
  fade_ = transitionTo({.alpha = alpha, .time = time, .easing = curve});
}

}  // namespace rovido
