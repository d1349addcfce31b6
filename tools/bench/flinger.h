// A finger that keeps a list flying to and fro between two of its positions.
#pragma once

#include "engine/scroll_view.h"

namespace rovido::bench {

class Flinger {
 public:
  // Positions are the list's own, so `far` is the lesser.
  Flinger(ScrollView& list, double near, double far);

  // What the finger does before the next frame: it flicks, lets the list glide a while, and flicks again.
  void act();

 private:
  void touch(TouchPhase phase, double way);

  ScrollView& list_;
  double near_;
  double far_;
  double direction_ = -1;
  int frame_ = 0;  // since the flick began
  Point finger_;
};

}  // namespace rovido::bench
