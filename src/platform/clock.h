// The phone's time. All of the app runs by this one clock.
#pragma once

#include <cstdint>

#include "base/time.h"

namespace rovido {

class Clock {
 public:
  virtual ~Clock() = default;

  // Since launch; it never goes back.
  virtual Millis now() const = 0;
  virtual int64_t secondsSinceEpoch() const = 0;
  virtual DateTime localTime() const = 0;
};

}  // namespace rovido
