// The callbacks that run on every frame.
#pragma once

#include <map>

#include "base/lifetime.h"
#include "base/time.h"

namespace rovido {

class RuntimeManager {
 public:
  enum class Ticket {};

  // The callback runs from the next frame on, until it is expired or its owner is gone.
  Ticket eventUpdate(Lifetime owner, Action callback) {
    const Ticket ticket{++ticketsGiven_};
    callbacks_[ticket] = {std::move(owner), std::move(callback)};
    return ticket;
  }
  void expire(Ticket ticket) { callbacks_.erase(ticket); }

  void runFrame(Millis time) {
    timeSinceStart_ = time;
    for (const auto& [ticket, callback] : std::map(callbacks_)) {
      if (!callback) expire(ticket);
      if (callbacks_.contains(ticket)) callback();
    }
  }
  Millis timeSinceStart() const { return timeSinceStart_; }
  size_t listenerCount() const { return callbacks_.size(); }

 private:
  std::map<Ticket, Callback<>> callbacks_;  // in the order they came
  int ticketsGiven_ = 0;
  Millis timeSinceStart_{0};
};

}  // namespace rovido
