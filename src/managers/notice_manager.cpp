/*
 * Moves one toast-layer group through hidden, showing, shown and hiding, and drops or returns the
 * record it carries. Leaving, animated or not, goes through interrupt and ends in forceHide, which
 * resets the notice for the next record. create must come before slideIn, which uses the group
 * untested.
 */
#include "managers/notice_manager.h"

#include "store/stores.h"

namespace rovido {

void SlidingNotice::create() {
  if (group) return;
  group = ui_.ToastLayer.add();
  group->setY(hiddenY_).setVisible(false);
}

void SlidingNotice::deactive() {
  active_ = false;
  withdraw();
}

void SlidingNotice::slideIn(Action onArrival) {
  state_ = State::showing;
  if (ui_.stores.APP_SETTING.is_vibrate) ui_.phone.system.vibrate();
  const auto onComplete = [this, onArrival = std::move(onArrival)] {
    state_ = State::shown;
    onArrival();
  };
  group->setVisible(true);
  nativeCover_.cover(*group, covers_);
  slide_ = group->transitionTo({.y = 0, .time = 500ms, .easing = easing::outExpo, .onComplete = onComplete});
}

void SlidingNotice::hide(Callback<> then) {
  // When the notice is inactive or nothing shows, `then` is not called.
  if (!active_ || !isShowing()) return forceHide();
  interrupt();
  state_ = State::hiding;
  const auto onComplete = [this, then = std::move(then)] {
    forceHide();
    then();
  };
  slide_ = group->transitionTo(
      {.y = hiddenY_, .time = 500ms, .easing = easing::inOutExpo, .onComplete = onComplete});
}

void SlidingNotice::forceHide() {
  interrupt();
  state_ = State::hidden;
  forgetRecord();
  nativeCover_.uncover();
  if (!group) return;
  group->setY(hiddenY_).setVisible(false);
  group->removeChildren();
}

void SlidingNotice::withdraw() {
  if (!isShowing()) return;
  // Comes before forceHide, which forgets the record and would leave nothing to put back.
  if (!isAnimateHiding()) putRecordBack();
  forceHide();
}

void SlidingNotice::interrupt() {
  slide_.cancel();
  onScreen_.renew();
  backKeyAction_.release();
}

}  // namespace rovido
