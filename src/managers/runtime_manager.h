// The callbacks that run on every frame.
#pragma once

#include "base/signal.h"
#include "base/time.h"

namespace rovido {

class RuntimeManager {
 public:
  // The callback runs, from the next frame on, until its owner is gone. To expire it sooner, own it by a
  // Scope.
  void eventUpdate(Lifetime owner, Action callback) {
    callbacks_.listen(std::move(owner), std::move(callback));
  }

  void runFrame(Millis time) {
    timeSinceStart_ = time;
    callbacks_();
  }
  Millis timeSinceStart() const { return timeSinceStart_; }

 private:
  Signal<> callbacks_;
  Millis timeSinceStart_{0};
};

}  // namespace rovido
