#include "bench/flinger.h"

#include "base/screen.h"
#include "engine/stage.h"

namespace rovido::bench {
namespace {

constexpr double flickSpeed = 50;  // content units a frame
constexpr int flickFrames = 5;
// By then the list has slowed to a fifth, and its cards stay in view long enough to show their titles.
constexpr int glideFrames = 90;

}  // namespace

Flinger::Flinger(ScrollView& list, double near, double far) : list_(list), near_(near), far_(far) {
  list_.scrollToPosition(near);
}

void Flinger::act() {
  const double position = list_.getContentPosition();
  const bool turns = (direction_ < 0 ? position - far_ : near_ - position) < 2 * flickSpeed;
  if (turns) direction_ = -direction_;
  if (turns || frame_ == flickFrames + glideFrames) frame_ = 0;

  if (frame_ == 0) {
    // The finger lands already moving, so that there is no frame in which the list stands.
    finger_ = screen().center() - Point{0, direction_ * flickSpeed * flickFrames / 2};
    touch(TouchPhase::began, 0);
    touch(TouchPhase::moved, 2 * ScrollView::dragThreshold);
  }
  if (frame_ < flickFrames) touch(TouchPhase::moved, flickSpeed);
  if (++frame_ == flickFrames) touch(TouchPhase::ended, 0);
}

void Flinger::touch(TouchPhase phase, double way) {
  finger_.y += direction_ * way;
  list_.stage().touch(phase, finger_);
}

}  // namespace rovido::bench
