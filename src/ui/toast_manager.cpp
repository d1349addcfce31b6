/*
 * Takes each queued message through the states ready, show and hide, and back to ready. add only
 * queues; a repeating check set up in the constructor calls show, which starts the motions and the
 * timer for hide, and hide leads to finish, which takes the message off the queue. The message
 * stays at the front from show to finish, so the touch handlers and finish read it there. Motions
 * and timers run in motions_, which hide and goHome renew to end those of the step before.
 */
#include "ui/toast_manager.h"

#include <array>
#include <cmath>

#include "base/screen.h"
#include "ui/touch_manager.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr double dragStart = 5;       // sideways, before the toast follows the finger
constexpr double swipeDistance = 30;  // beyond it a released drag dismisses the toast
constexpr double barAlpha = 0.7;

// A toast takes the user away from these.
constexpr std::array<std::string_view, 5> mapPages = {"scenes.sc_map_course", "scenes.sc_map_location",
                                                      "scenes.sc_map_navi", "scenes.sc_map_travel",
                                                      "scenes.sc_map_travel_etc"};

bool isMapPage(std::string_view path) { return std::ranges::find(mapPages, path) != mapPages.end(); }

}  // namespace

ToastManager::ToastManager(Group& toastLayer, ToastTiming timing)
    : Group(toastLayer),
      timing_(timing),
      size_{594_h, 145_h},
      home_{screen().centerX, screen().h - 140_h - size_.height / 2},
      mask_(Group::add<Container>(size_)),
      hitArea_(mask_.add<Rectangle>(size_, black.withAlpha(hitAreaAlpha))),
      bar_(mask_.add<Rectangle>(Size{1, size_.height}, black)) {
  mask_.setMask(stage().pictures.bundled(G_IMG_DIR + "common/mask_popup.png"));
  // Having a movedAction keeps the touch with the toast when the finger leaves it, as a swipe
  // does.
  TouchManager::touch(hitArea_, {.action = [this] { release(); },
                                 .beganAction = [this] { press(); },
                                 .cancel = [this] { cancel(); },
                                 .movedAction = [this](const TouchEvent& event) { move(event); }});
  goHome();
  every(timing_.loopInterval, [this] {
    if (state_ == State::ready) show();
  });
}

void ToastManager::add(std::string msg, ToastStyle style, ToastCallbacks callbacks) {
  if (msg.empty()) return;
  queue_.push_back({std::move(msg), style, std::move(callbacks)});
}

// Maps the share of the motion that is done onto the range: from 100 to 40, a share of 0.25 gives
// 85.
Task ToastManager::tween(Millis time, Millis delay, Easing easing, double from, double to,
                         std::function<void(double)> set, Action onComplete) {
  return stage().scheduler.animate(
      motions_, {.time = time, .delay = delay, .easing = easing},
      [from, to, set = std::move(set)](double share) { set(from + (to - from) * share); },
      std::move(onComplete));
}

void ToastManager::show() {
  if (queue_.empty() || state_ != State::ready) return;
  state_ = State::show;
  // The reference stays valid if the start callback adds a toast, since push_back on a deque
  // leaves its elements where they are.
  const Entry& entry = queue_.front();
  const bool onBlack = entry.style == ToastStyle::black;
  Text& text = mask_.add<Text>(TextOptions{.text = entry.msg,
                                           .width = 510_h,
                                           .fontSize = 14,
                                           .align = Align::center,
                                           .color = onBlack ? grey(230) : grey(50)});
  text.setAlpha(0);
  text_ = text;
  bar_.setFill(onBlack ? black : white).setAlpha(barAlpha);
  setVisible(true);
  entry.callbacks.startCallBack();

  Ui& ui = Ui::of(*this);
  if (SceneStack* stack = ui.currentScene; stack && isMapPage(stack->getCurrentSceneName())) stack->back();

  tween(500ms, 0ms, easing::outExpo, 1, size_.width, [this](double width) { bar_.setWidth(width); });
  tween(150ms, 300ms, easing::outQuart, 0, 1, [text = text_](double alpha) {
    if (text) text->setAlpha(alpha);
  });
  ui.phone.system.vibrate();
  stage().scheduler.after(motions_, 200ms, [&ui] { ui.phone.system.vibrate(); });
  // Counted from now, so the 500 ms in which the bar grows are included: with the default showTime
  // the toast starts to leave after 5500 ms.
  stage().scheduler.after(motions_, 500ms + timing_.showTime, [this] { hide(); });
}

void ToastManager::hide(bool immediate) {
  if (state_ != State::show) return;
  state_ = State::hide;
  // Ends the hide timer, the growth of the bar and any slide, which would otherwise work against
  // the motions below.
  motions_.renew();
  pressed_ = dragging_ = false;
  if (immediate) {
    bar_.setAlpha(0);
    // The state stays at hide for these 500 ms, so the next toast has to wait.
    stage().scheduler.after(motions_, 500ms, [this] { finish(); });
    return;
  }
  if (text_) {
    // Starts from the present alpha, as a tap may come before the text has faded in.
    tween(200ms, 0ms, easing::outQuart, text_->alpha(), 0, [text = text_](double alpha) {
      if (text) text->setAlpha(alpha);
    });
  }
  // The bar keeps its right edge while it shrinks.
  bar_.place(Anchor::right, {bar_.right(), 0});
  tween(
      500ms, 100ms, easing::outExpo, bar_.size().width, 1, [this](double width) { bar_.setWidth(width); },
      [this] { bar_.setAlpha(0); });
  stage().scheduler.after(motions_, 1100ms, [this] { finish(); });
}

// The owner hears of the end while the toast still stands; a toast that it adds joins the back of the queue.
void ToastManager::finish() {
  // While the callback runs, the state is still hide and the ended message still leads the queue.
  const Callback<> endCallBack = queue_.front().callbacks.endCallBack;
  endCallBack();
  if (text_) text_->remove();
  queue_.pop_front();
  goHome();
  state_ = State::ready;
}

// Undoes what a toast leaves behind: the bar's right anchor, the sideways shift and the touch
// flags. State and queue are not touched; finish sets the state afterwards.
void ToastManager::goHome() {
  motions_.renew();
  pressed_ = dragging_ = leaving_ = false;
  bar_.place(Anchor::left, {-size_.width / 2, 0});
  bar_.setWidth(1);
  setPosition(home_);
  setVisible(false);
}

void ToastManager::press() {
  // move, release and cancel do nothing without this flag, so a touch that starts on a leaving
  // toast has no effect. hide clears it too, which cuts off a finger that is still down.
  pressed_ = state_ == State::show && !leaving_;
  dragging_ = false;
  dragX_ = 0;
}

void ToastManager::move(const TouchEvent& event) {
  if (!pressed_) return;
  dragX_ = event.moved().x;
  // Stays set for the rest of the touch: a finger that goes 20 sideways and comes back to 2 has
  // dragged, and lifting it slides the toast back instead of counting as a tap.
  if (!dragging_ && std::abs(dragX_) > dragStart) dragging_ = true;
  if (dragging_) setX(home_.x + dragX_);
}

void ToastManager::release() {
  if (!std::exchange(pressed_, false)) return;
  if (!std::exchange(dragging_, false)) {
    const Callback<> touchCallBack = queue_.front().callbacks.touchCallBack;
    hide();
    touchCallBack();
  } else if (dragX_ < -swipeDistance) {
    slideOff(home_.x - screen().w);
  } else if (dragX_ > swipeDistance) {
    slideOff(home_.x + screen().w);
  } else {
    slideBack();
  }
}

// A second finger makes the engine call the touch off: the toast goes back to its place, as after a short
// drag, and nobody is told.
void ToastManager::cancel() {
  if (!std::exchange(pressed_, false)) return;
  dragging_ = false;
  slideBack();
}

void ToastManager::slideBack() {
  tween(500ms, 0ms, easing::outExpo, x(), home_.x, [this](double value) { setX(value); });
}

void ToastManager::slideOff(double to) {
  // Refuses new presses until goHome, because the state is still show during the slide.
  leaving_ = true;
  tween(
      500ms, 0ms, easing::outExpo, x(), to, [this](double value) { setX(value); }, [this] { hide(true); });
}

}  // namespace rovido
