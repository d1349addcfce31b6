// A window on content that the finger drags and flings along one axis, with friction and bounce.
#pragma once

#include <deque>

#include "base/signal.h"
#include "engine/shapes.h"

namespace rovido {

enum class Orientation { vertical, horizontal };

struct ScrollOptions {
  Size size;
  Orientation orientation = Orientation::vertical;
  double startPadding = 0;  // free space before and after the content
  double endPadding = 0;
  double friction = 0.982;  // the share of its speed that a fling keeps from one frame to the next
  double maxVelocity = 3;   // content units a millisecond
  bool bounces = true;
  bool yieldsWheel =
      false;  // a wheel that cannot move it goes on to the view around it, as in a box in a page
};

struct ScrollEvent {
  // `limit`: the finger let go past an end, or a fling or the wheel ran into one.
  enum class Phase { began, moved, ended, limit };
  // The way the content moves: down or right towards its start, up or left towards its end.
  enum class Direction { none, up, down, left, right };

  Phase phase;
  Direction direction = Direction::none;
};

class ScrollView : public Container {
 public:
  // A drag becomes a scroll, and stops being a tap, beyond this distance.
  static constexpr double dragThreshold = 5;

  ScrollView(Group& parent, const ScrollOptions& options);

  // Its origin is the window's top-left corner, moved on by the start padding.
  Group& content() { return content_; }
  Orientation orientation() const { return options_.orientation; }

  // 0 at the start, negative when scrolled on, positive while pulled past the start.
  double getContentPosition() const { return position_; }
  void scrollToPosition(double position, Millis time = 0ms, Action onComplete = {});
  void scrollToStart() { scrollToPosition(0); }
  // Ends a fling where it is. Content that stands past an end still springs back.
  void stop();
  // Until this is called the view scrolls as far as its content reaches.
  void setScrollLength(double length);
  // The position at which the content's end shows.
  double endPosition() const;

  // Takes a running touch over from whoever had it.
  void takeFocus(const TouchEvent& event);
  // The part of a movement that lies along this view's axis.
  double along(Point movement) const {
    return orientation() == Orientation::vertical ? movement.y : movement.x;
  }

  bool wheel(Point delta) override;

  Signal<const ScrollEvent&> scrolled;
  // Whenever the position changes, by any cause.
  Signal<> positionChanged;

 private:
  struct Sample {
    Millis time;
    double finger;
  };
  struct Drag {
    double finger;  // where it was when the drag began, and the position then
    double position;
    std::deque<Sample> samples;
  };

  bool touch(const TouchEvent& event);
  void dragTo(double finger);
  void release(bool flings);
  void returnToContent();
  void glide(double velocity);
  bool glideStep(Millis elapsed);
  void moveContent(double position);
  double withinLimits(double position) const { return std::clamp(position, endPosition(), 0.0); }
  void reportLimit(bool atStart);

  ScrollOptions options_;
  Group& content_;
  std::optional<double> scrollLength_;
  double position_ = 0;
  double velocity_ = 0;
  std::optional<Drag> drag_;
  Task motion_;
  std::optional<Millis> lastWheelAtLimit_;
};

}  // namespace rovido
