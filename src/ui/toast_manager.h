// A queue of short messages shown one at a time in a bar near the bottom of the screen, dismissed by time,
// by a tap or by a sideways swipe. Nothing is built until a toast manager is made, in the toast layer.
#pragma once

#include <deque>
#include <string>

#include "engine/shapes.h"
#include "engine/text.h"

namespace rovido {

enum class ToastStyle { black, white };

struct ToastCallbacks {
  Callback<> startCallBack;  // the toast begins to show
  Callback<> endCallBack;    // it has gone
  Callback<> touchCallBack;  // it was tapped
};

struct ToastTiming {
  Millis loopInterval = 500ms;  // how often the queue is looked at
  Millis showTime = 5000ms;     // how long a toast stays once its bar has grown
};

class ToastManager final : public Group {
 public:
  enum class State { ready, show, hide };

  struct Entry {
    std::string msg;
    ToastStyle style;
    ToastCallbacks callbacks;
  };

  // Invisible until the loop finds a message waiting.
  explicit ToastManager(Group& toastLayer, ToastTiming timing = {});

  // An empty message is ignored.
  void add(std::string msg, ToastStyle style = ToastStyle::black, ToastCallbacks callbacks = {});
  // Shows the front message, while none shows.
  void show();
  // The showing toast goes, and its message leaves the queue; an immediate hide skips the motions.
  void hide(bool immediate = false);
  // Back to its starting place, invisible, with the bar at the left edge.
  void goHome();

  State state() const { return state_; }
  const std::deque<Entry>& queue() const { return queue_; }
  Point home() const { return home_; }
  // The bar and the hit area, for telling what shows.
  const Rectangle& bar() const { return bar_; }
  const Rectangle& hitArea() const { return hitArea_; }
  // The showing message, if any.
  const Text* text() const { return text_.get(); }

 private:
  Task tween(Millis time, Millis delay, Easing easing, double from, double to,
             std::function<void(double)> set, Action onComplete = {});
  void finish();
  void press();
  void move(const TouchEvent& event);
  void release();
  void cancel();
  void slideBack();
  void slideOff(double x);

  const ToastTiming timing_;
  const Size size_;
  const Point home_;
  Container& mask_;
  Rectangle& hitArea_;
  Rectangle& bar_;
  Weak<Text> text_;
  std::deque<Entry> queue_;
  State state_ = State::ready;
  Scope motions_;  // the running motions and the hide timer

  bool pressed_ = false;
  bool dragging_ = false;
  bool leaving_ = false;
  double dragX_ = 0;
};

}  // namespace rovido
