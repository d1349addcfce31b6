// How screens move as they open and close.
#pragma once

#include "engine/display_object.h"

namespace rovido {

enum class Transition { common, slideLeft, upOveray, downOveray, past };

// Places are in screen widths and heights.
struct TransitionMotions {
  static TransitionMotions opening(Transition transition);
  // The back form: the motions that close a screen opened with `transition`.
  static TransitionMotions closing(Transition transition);

  Point enterFrom;  // the entering screen moves from here into place
  Point leaveTo;    // the leaving one from its place to here
  Millis time;
  Easing easing;
};

}  // namespace rovido
