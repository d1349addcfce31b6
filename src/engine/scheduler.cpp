/*
 * Runs timers and motions as one list of step functions, all given the same time within a frame.
 * The public starters wrap their work in such a step and hand it to start(), and runFrame() calls
 * it until it returns false. Cancelling a task or losing its owner merely makes it count as not
 * running; its entry leaves the list at the end of a frame.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "platform/clock.h"

namespace rovido {

struct Task::State {
  bool running() const { return !over && owner.alive(); }

  Lifetime owner;
  bool endless;
  std::function<bool(Millis)> step;
  Action onComplete;
  bool over = false;
};

void Task::cancel() {
  if (const auto state = state_.lock()) state->over = true;
}

bool Task::running() const {
  const auto state = state_.lock();
  return state && state->running();
}

Task Scheduler::after(Lifetime owner, Millis delay, Action action) {
  return start(
      std::move(owner), false, [due = now() + delay](Millis time) { return time < due; }, std::move(action));
}

Task Scheduler::every(Lifetime owner, Millis period, Action action) {
  return start(std::move(owner), true,
               [due = now() + period, period, action = std::move(action)](Millis time) mutable {
                 // With a period of 100 and a tick due at 200, a frame at 230 sets the next tick
                 // to 300, while a frame at 350 sets it to 450.
                 if (time < due) return true;
                 // Keep the beat, but make up for no ticks that were missed.
                 due = due + period > time ? due + period : time + period;
                 action();
                 return true;
               });
}

Task Scheduler::animate(Lifetime owner, const Timing& timing, std::function<void(double)> step,
                        Action onComplete) {
  const auto advance = [timing, begin = now() + timing.delay, step = std::move(step)](Millis time) {
    if (time < begin) return true;
    Millis gone = time - begin;
    // An endless motion starts over: with a time of 500, 1200 ms in counts as 200.
    if (timing.endless) gone %= timing.time;
    const bool ended = gone >= timing.time;
    step(ended ? 1 : timing.easing(1.0 * gone / timing.time));
    return !ended;
  };
  return start(std::move(owner), timing.endless, advance, std::move(onComplete));
}

Task Scheduler::whileMoving(Lifetime owner, std::function<bool(Millis)> step) {
  return start(std::move(owner), false, [last = now(), step = std::move(step)](Millis time) mutable {
    return step(time - std::exchange(last, time));
  });
}

void Scheduler::runFrame() {
  const Millis time = now();
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    // This refers to the state itself, not to the list's slot, so it holds even when a step starts
    // a task and the vector reallocates.
    Task::State& task = *tasks_[i];
    // Running is asked again after the step, since a step that cancels its own task must not lead
    // to onComplete.
    if (!task.running() || task.step(time) || !task.running()) continue;
    task.over = true;
    if (task.onComplete) task.onComplete();
  }
  // What a task captured may start another as it dies, so the list must be whole by then.
  for (auto& task : std::exchange(tasks_, {})) {
    if (task->running()) tasks_.push_back(std::move(task));
  }
}

Millis Scheduler::now() const { return clock_.now(); }

size_t Scheduler::taskCount() const {
  return std::ranges::count_if(tasks_, [](const auto& task) { return task->running(); });
}

bool Scheduler::busy() const {
  return std::ranges::any_of(tasks_, [](const auto& task) { return task->running() && !task->endless; });
}

Task Scheduler::start(Lifetime owner, bool endless, std::function<bool(Millis)> step, Action onComplete) {
  Task task;
  task.state_ = tasks_.emplace_back(std::make_shared<Task::State>(
      Task::State{std::move(owner), endless, std::move(step), std::move(onComplete)}));
  return task;
}

}  // namespace rovido
