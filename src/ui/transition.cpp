/*
 * Gives the places, time and easing for two screens that move together, and derives the way back
 * from the way in by swapping the places.
 */
#include "ui/transition.h"

namespace rovido {

TransitionMotions TransitionMotions::opening(Transition transition) {
  switch (transition) {
    case Transition::common: return {{1, 0}, {-0.25, 0}, 400ms, easing::outExpo};
    case Transition::slideLeft: return {{1, 0}, {-1, 0}, 400ms, easing::outExpo};
    case Transition::upOveray: return {{0, 1}, {}, 400ms, easing::outExpo};
    case Transition::downOveray: return {{0, -1}, {}, 400ms, easing::outExpo};
    case Transition::past: break;
  }
  return {{}, {}, 1ms, easing::linear};
}

TransitionMotions TransitionMotions::closing(Transition transition) {
  const TransitionMotions forward = opening(transition);
  const bool revealed = transition == Transition::upOveray || transition == Transition::downOveray;
  // For common, the closing screen leaves to 1 while the one that returns enters from -0.25. The
  // two overlays take 401 ms.
  return {forward.leaveTo, forward.enterFrom, forward.time + (revealed ? 1ms : 0ms), easing::inOutExpo};
}

}  // namespace rovido
