/*
 * Drives each tween from a scheduler task that calls step once a frame until it returns false. A
 * step adds up active time, runs the callbacks that are due and sets the tracks. The list and the
 * frame task share ownership, and every way of ending goes through end. Callbacks may cancel their
 * own tween, so step checks that it is alive after running them.
 */
#include "engine/tween.h"

#include <algorithm>
#include <ranges>

#include "base/text.h"

namespace rovido {

Weak<Tween> Tweens::start(std::shared_ptr<Tween> tween) {
  // The frame's step keeps the tween until the scheduler lets go of it, so that a tween may end in its own
  // callbacks.
  tween->frame_ = scheduler_.whileMoving(*tween, [this, tween](Millis since) { return step(*tween, since); });
  list_.push_back(tween);
  return *tween;
}

bool Tweens::step(Tween& tween, Millis since) {
  if (!tween.objectThere_()) {
    printLine("Transition Warning: Object Missing. Cancelling transition.");
    end(tween);
    return false;
  }
  // Returning true keeps the frame task, so that a paused tween can be resumed.
  if (!tween.isActive_) return true;

  tween.timePassed_ += static_cast<double>(since.count()) * tween.timeScale;
  if (!std::exchange(tween.started_, true)) {
    run(tween.onStart_);
    if (!tween.alive()) return false;
  }
  // Because of the <=, elapsed is above 0 from here on. A tween with a time of 0 ends in the next
  // branch, before anything divides by that time.
  if (tween.timePassed_ <= tween.delay_) return true;

  const double elapsed = tween.timePassed_ - tween.delay_;
  if (elapsed >= tween.time_) {
    // The end values are set as they are, not through the easing, so the object arrives exactly.
    for (const Tween::Track& track : tween.tracks_) track.set(track.end);
    // A share that a long last frame skipped is still reported, before completion; one above 1 is
    // dropped.
    if (auto frac = std::exchange(tween.onFrac_, {}); frac && frac->first <= 1) run(frac->second);
    if (tween.alive()) run(tween.onComplete_);
    end(tween);
    return false;
  }
  if (tween.onFrac_ && elapsed / tween.time_ >= tween.onFrac_->first) {
    // Emptied before the listener runs, so it is called once. With a time of 500 and a fraction of
    // 0.5 it is due from 250 on.
    run(std::exchange(tween.onFrac_, {})->second);
    if (!tween.alive()) return false;
  }
  for (const Tween::Track& track : tween.tracks_) {
    track.set(easing::at(tween.transition_, elapsed, track.start, track.change, tween.time_));
  }
  return tween.alive();
}

void Tweens::end(Tween& tween) {
  tween.frame_.cancel();
  tween.endLifetime();
  std::erase_if(list_, [&](const auto& listed) { return listed.get() == &tween; });
}

void Tweens::pause(const Weak<Tween>& tween) {
  if (tween) tween->isActive_ = false;
}

void Tweens::resume(const Weak<Tween>& tween) {
  if (tween) tween->isActive_ = true;
}

void Tweens::cancel(const Weak<Tween>& tween) {
  if (tween) end(*tween);
}

void Tweens::pauseAll() {
  for (const auto& tween : std::views::reverse(list_)) tween->isActive_ = false;
}

void Tweens::resumeAll() {
  for (const auto& tween : std::views::reverse(list_)) tween->isActive_ = true;
}

void Tweens::cancelAll() {
  while (!list_.empty()) end(*list_.back());
}

}  // namespace rovido
