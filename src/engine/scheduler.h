// Timers and motions. Each belongs to an owner and is dropped when that owner is gone.
#pragma once

#include <memory>
#include <vector>

#include "base/lifetime.h"
#include "base/time.h"
#include "engine/easing.h"

namespace rovido {

class Clock;

// Names a running timer or motion. Dropping the name cancels nothing; only cancel() and the owner's end do.
class Task {
 public:
  void cancel();
  bool running() const;

 private:
  friend class Scheduler;
  struct State;

  std::weak_ptr<State> state_;
};

struct Timing {
  Millis time = 500ms;
  Millis delay = 0ms;
  Easing easing = easing::linear;
  bool endless = false;
};

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  // A timer fires at most once a frame, however short it is.
  Task after(Lifetime owner, Millis delay, Action action);
  Task every(Lifetime owner, Millis period, Action action);
  // Calls `step` every frame with the eased share of the way, last with exactly 1, then `onComplete`.
  Task animate(Lifetime owner, const Timing& timing, std::function<void(double)> step,
               Action onComplete = {});
  // Calls `step` every frame with the time since the last one, until it returns false.
  Task whileMoving(Lifetime owner, std::function<bool(Millis)> step);

  // Runs what is due. What is started meanwhile waits for the next frame.
  void runFrame();

  Millis now() const;
  size_t taskCount() const;
  // Whether anything is running that will end by itself.
  bool busy() const;

 private:
  // `step` gets the time and says whether to go on.
  Task start(Lifetime owner, bool endless, std::function<bool(Millis)> step, Action onComplete = {});

  const Clock& clock_;
  std::vector<std::shared_ptr<Task::State>> tasks_;
};

}  // namespace rovido
