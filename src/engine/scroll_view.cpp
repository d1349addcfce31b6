/*
 * Moves content inside a view by finger, fling, wheel or call. Each change of place goes through
 * moveContent(), with position 0 at the start and negative values towards the end. A touch opens
 * drag_, its moves feed dragTo(), and release() hands the speed to glide(), whose steps run in the
 * stage's scheduler until the content rests within its limits. A drag and a motion do not overlap:
 * takeFocus() cancels the motion, and scrollToPosition() drops the drag.
 */
#include "engine/scroll_view.h"

#include <cmath>

#include "engine/stage.h"

namespace rovido {
namespace {

constexpr double frameMs = 1000.0 / 60;
constexpr double stretch = 0.5;             // past an end the content follows this share of the finger's way
constexpr double overshootFriction = 0.55;  // per frame, as `friction`
constexpr double springBack = 0.8;  // the share of the distance to the limit that is left after a frame
constexpr double restingVelocity = 0.02;
constexpr Millis flingWindow = 100ms;  // a fling has the speed of the finger's last moments
constexpr Millis wheelPause = 300ms;   // one turn of the wheel reaches a limit once

}  // namespace

ScrollView::ScrollView(Group& parent, const ScrollOptions& options)
    : Container(parent, options.size), options_(options), content_(add()) {
  moveContent(0);
  onTouch([this](const TouchEvent& event) { return touch(event); });
  stage().frameEnded.listen(*this, [this] { returnToContent(); });
}

// For a view 400 long with paddings of 10 and 20, content of 1000 ends at -630; content of 200
// gives 0, so it cannot scroll.
double ScrollView::endPosition() const {
  const Rect reach = content_.childBounds();
  const double length = scrollLength_.value_or(along({reach.right, reach.bottom}));
  return std::min(
      0.0, along({size().width, size().height}) - options_.startPadding - length - options_.endPadding);
}

void ScrollView::setScrollLength(double length) {
  scrollLength_ = length;
  returnToContent();
}

// Content may shrink under a view that rests near its end.
void ScrollView::returnToContent() {
  if (position_ != 0 && !drag_ && !motion_.running() && position_ != withinLimits(position_)) glide(0);
}

void ScrollView::scrollToPosition(double position, Millis time, Action onComplete) {
  motion_.cancel();
  // A finger still down would overwrite the new position, so its drag ends here; touch() then
  // ignores its further moves.
  drag_.reset();
  position = withinLimits(position);
  if (time == 0ms) {
    moveContent(position);
    return run(onComplete);
  }
  motion_ = stage().scheduler.animate(
      *this, {.time = time, .easing = easing::outQuart},
      [this, from = position_, position](double share) { moveContent(std::lerp(from, position, share)); },
      std::move(onComplete));
}

void ScrollView::stop() {
  if (!drag_) glide(0);
}

void ScrollView::takeFocus(const TouchEvent& event) {
  stage().setFocus(*this);
  motion_.cancel();
  // Undo the stretch, so that content caught while it springs back stays under the finger.
  const double limit = withinLimits(position_);
  // Content shown 30 past the start was pulled 60, and dragTo() halves that again to the same 30.
  drag_ = Drag{.finger = along(event.point), .position = limit + (position_ - limit) / stretch};
  drag_->samples.push_back({stage().scheduler.now(), drag_->finger});
  scrolled({ScrollEvent::Phase::began});
}

bool ScrollView::touch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    takeFocus(event);
  } else if (!drag_) {
    return true;
  } else if (event.phase != TouchPhase::moved) {
    release(event.phase == TouchPhase::ended);
  } else if (auto* outer = ancestor<ScrollView>(); outer && outer->orientation() != orientation() &&
                                                   std::abs(outer->along(event.moved())) > dragThreshold &&
                                                   std::abs(position_ - drag_->position) <= dragThreshold &&
                                                   std::abs(along(event.moved())) <= dragThreshold) {
    // The finger went across this view, which has barely moved itself, so the outer view takes
    // over the drag while this one settles.
    release(false);
    outer->takeFocus(event);
  } else {
    dragTo(along(event.point));
  }
  return true;
}

void ScrollView::dragTo(double finger) {
  const Millis now = stage().scheduler.now();
  auto& samples = drag_->samples;
  samples.push_back({now, finger});
  while (now - samples.front().time > flingWindow) samples.pop_front();

  const double wanted = drag_->position + finger - drag_->finger;
  const double limit = withinLimits(wanted);
  moveContent(options_.bounces ? limit + (wanted - limit) * stretch : limit);
  scrolled({ScrollEvent::Phase::moved});
}

void ScrollView::release(bool flings) {
  const Drag drag = *std::exchange(drag_, std::nullopt);
  const Sample first = drag.samples.front(), last = drag.samples.back();
  const double wanted = drag.position + last.finger - drag.finger;
  const bool pastEnd = wanted != withinLimits(wanted);
  // The division below needs two different times, and a finger held still for 100 ms before
  // lifting does not fling, since samples come only with moves.
  const bool stillMoving = last.time > first.time && stage().scheduler.now() - last.time < flingWindow;

  glide(flings && stillMoving && !pastEnd
            ? (last.finger - first.finger) / (1.0 * (last.time - first.time) / 1ms)
            : 0);
  scrolled({ScrollEvent::Phase::ended});
  if (flings && pastEnd && last.finger != drag.finger) reportLimit(wanted > 0);
}

void ScrollView::glide(double velocity) {
  velocity_ = std::clamp(velocity, -options_.maxVelocity, options_.maxVelocity);
  motion_.cancel();
  motion_ = stage().scheduler.whileMoving(*this, [this](Millis elapsed) { return glideStep(elapsed); });
}

bool ScrollView::glideStep(Millis elapsed) {
  // A late frame counts as at most 50 ms, so the content does not leap after a stall.
  const double ms = std::min(1.0 * elapsed / 1ms, 3 * frameMs);
  const double frames = ms / frameMs;
  const double limit = withinLimits(position_);
  const bool wasWithin = position_ == limit;

  if (std::abs(velocity_) < restingVelocity) {
    // A distance of 10 past the limit becomes 8 after one frame and 6.4 after two; as this never
    // reaches zero, anything under 0.1 snaps to the limit and ends the motion.
    const double left = (position_ - limit) * std::pow(springBack, frames);
    const bool arrived = std::abs(left) < 0.1;
    moveContent(arrived ? limit : limit + left);
    return !arrived;
  }

  const double wanted = position_ + velocity_ * ms;
  // Only the step that crosses the limit counts, so one fling reports it once.
  const bool hitsLimit = wasWithin && wanted != withinLimits(wanted);
  velocity_ *= std::pow(wasWithin ? options_.friction : overshootFriction, frames);
  if (hitsLimit) velocity_ *= options_.bounces ? overshootFriction : 0;
  moveContent(hitsLimit && !options_.bounces ? withinLimits(wanted) : wanted);
  if (hitsLimit) reportLimit(wanted > 0);
  return true;
}

bool ScrollView::wheel(Point delta) {
  const bool mostlyVertical = std::abs(delta.y) >= std::abs(delta.x);
  if (mostlyVertical != (orientation() == Orientation::vertical)) return false;

  const double wanted = position_ + along(delta);
  if (options_.yieldsWheel && endPosition() >= 0) return false;
  scrollToPosition(wanted);
  if (wanted == position_) {
    lastWheelAtLimit_.reset();
    return true;
  }
  const Millis now = stage().scheduler.now();
  // The time is renewed by each event at the limit: events at 0, 200 and 400 ms report once, and
  // one at 750 reports again.
  const auto last = std::exchange(lastWheelAtLimit_, now);
  if (!last || now - *last > wheelPause) reportLimit(wanted > 0);
  return true;
}

void ScrollView::moveContent(double position) {
  position_ = position;
  // Coordinates start from the view's centre: in a vertical view 400 high with a start padding of
  // 10, position -100 puts the content at y -290.
  const double offset = position + options_.startPadding;
  const Point corner{-size().width / 2, -size().height / 2};
  content_.setPosition(corner +
                       (orientation() == Orientation::vertical ? Point{0, offset} : Point{offset, 0}));
  positionChanged();
}

void ScrollView::reportLimit(bool atStart) {
  using enum ScrollEvent::Direction;
  const bool vertical = orientation() == Orientation::vertical;
  // By now positionChanged() or scrolled() has run, so the view is asked whether it is still alive
  // before it reports.
  if (alive()) {
    scrolled({ScrollEvent::Phase::limit, atStart ? (vertical ? down : right) : (vertical ? up : left)});
  }
}

}  // namespace rovido
