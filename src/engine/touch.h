// What a display object hears of the finger.
#pragma once

#include "base/geometry.h"
#include "platform/system.h"

namespace rovido {

// Points are on the stage, in content units.
struct TouchEvent {
  Point moved() const { return point - start; }

  TouchPhase phase;
  Point point;
  Point start;
};

class TouchListener {
 public:
  virtual ~TouchListener() = default;

  // True takes the event; false passes it on to whatever listens beneath.
  virtual bool touch(const TouchEvent& event) = 0;
};

}  // namespace rovido
