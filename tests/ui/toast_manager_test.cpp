// The toast queue as a user meets it: one message at a time, gone by time, by a tap or by a swipe.
#include "ui/toast_manager.h"
#include "harness/headless_phone.h"
#include "routes/map.h"
#include "support/widget_test.h"

namespace rovido {
namespace {

// Puts one toast on the toast layer and drives it on the phone's virtual clock. Tests either add a
// message and let the loop pick it up with `untilShown`, or call `showNow` and check exact moments
// with `until`.
class Toasts : public WidgetTest {
 protected:
  // The three callbacks share a name, so the log tells which message was started, ended or
  // touched, and in what order.
  ToastCallbacks noting(const std::string& name) {
    return {.startCallBack = {*this, note(name + " start")},
            .endCallBack = {*this, note(name + " end")},
            .touchCallBack = {*this, note(name + " touch")}};
  }

  // Until the loop has shown what waits and its text has faded in.
  void untilShown() { wait(1000ms); }

  // Shows the front message now, and counts the time from there.
  void showNow() {
    toast.show();
    startedAt = phone().clock.now();
  }
  // Until the first frame at or after the given time since `showNow` or `hideNow`.
  void until(Millis since) { wait(startedAt + since - phone().clock.now()); }
  // Resets the zero point, so that later `until` calls count from the hide and no longer from the
  // show.
  void hideNow(bool immediate = false) {
    toast.hide(immediate);
    startedAt = phone().clock.now();
  }
  // A missing text gives -1, which cannot pass for a text that is present but still at alpha 0.
  double textAlpha() const { return toast.text() ? toast.text()->alpha() : -1; }
  double fullWidth() const { return 594_h; }

  // A sideways drag through the given offsets, on the virtual clock; the toast's own timers keep running.
  void swipe(const std::vector<double>& offsets) {
    // Offsets count from the home position and not from one another, and the list must not be
    // empty because the lift uses its last entry.
    const Point start = toast.home();
    touch(TouchPhase::began, start);
    for (const double offset : offsets) {
      wait(20ms);
      touch(TouchPhase::moved, start + Point{offset, 0});
    }
    // Has to be read before the lift, since that starts the slide back or away and changes x.
    followed = toast.x() - start.x;
    touch(TouchPhase::ended, start + Point{offsets.back(), 0});
  }

  ToastManager& toast = ui().ToastLayer.add<ToastManager>();
  double followed = 0;  // how far the toast had followed the finger when it lifted
  Millis startedAt{};
};

TEST_F(Toasts, ANewToastWaitsForTheLoopAfterTheCurrentOneHasGone) {
  EXPECT_FALSE(toast.isVisible());
  // A message without text is dropped: none of its callbacks appears in the log.
  toast.add("", ToastStyle::black, noting("empty"));
  toast.add("First news", ToastStyle::black, noting("first"));
  untilShown();
  EXPECT_TRUE(sees("First news"));
  EXPECT_EQ(toast.bar().width(), 594_h);
  EXPECT_EQ(toast.bar().alpha(), 0.7);
  EXPECT_EQ(phone().vibrations, 2);

  toast.add("Second news", ToastStyle::white, {.startCallBack = {*this, [this] {
                                                                   // The start is told after the bar has taken the new
                                                                   // style, so the callback already sees white.
                                                                   log.push_back(toast.bar().fill() == white
                                                                                     ? "second start on white"
                                                                                     : "second start");
                                                                 }}});
  wait(4000ms);
  EXPECT_TRUE(sees("First news"));
  EXPECT_FALSE(sees("Second news"));
  toast.add("Third news", ToastStyle::black, noting("third"));
  // Five seconds after its bar has grown the first starts to go, and is gone 1.1 s later.
  wait(2200ms);
  EXPECT_THAT(takeLog(), ElementsAre("first start", "first end"));
  EXPECT_FALSE(toast.isVisible());
  // The waits add up to 7.2 s, enough for 0.5 s of growing, 5 s of showing and 1.1 s of going. At
  // this moment the toast is free and the loop has not yet taken the next message.
  EXPECT_EQ(toast.state(), ToastManager::State::ready);
  untilShown();
  EXPECT_TRUE(sees("Second news"));
  EXPECT_FALSE(sees("First news"));
  EXPECT_THAT(log, ElementsAre("second start on white"));
  // The message on show stays at the front of the queue until it has ended, so the second and the
  // third are both counted.
  EXPECT_EQ(toast.queue().size(), 2);
}

TEST_F(Toasts, ATapDismissesTheToastAndTellsItsOwner) {
  toast.add("Tap me", ToastStyle::black, noting("toast"));
  untilShown();
  tap("Tap me");
  // The tap starts the hide at once and logs "touch"; "end" follows only when the hide is over,
  // about 1.1 s later.
  EXPECT_EQ(toast.state(), ToastManager::State::hide);
  wait(1200ms);
  EXPECT_THAT(log, ElementsAre("toast start", "toast touch", "toast end"));
  EXPECT_FALSE(sees("Tap me"));
  EXPECT_THAT(toast.queue(), IsEmpty());
  // After the end the bar is back at its starting width of 1, ready to grow for the next message.
  EXPECT_EQ(toast.bar().width(), 1);
  EXPECT_EQ(toast.position(), toast.home());
}

TEST_F(Toasts, AShortSwipeBringsTheToastBackAndALongOneDismissesIt) {
  toast.add("Swipe me", ToastStyle::black, noting("toast"));
  untilShown();
  const Point home = toast.home();
  // A drag of 30 brings the toast back and the one of 31 below dismisses it, so the limit is more
  // than 30.
  swipe({-4, -10, -30});
  EXPECT_EQ(followed, -30);
  wait(600ms);
  EXPECT_EQ(toast.x(), home.x);
  EXPECT_TRUE(sees("Swipe me"));
  EXPECT_EQ(toast.state(), ToastManager::State::show);

  swipe({4, 20, 31});
  wait(100ms);
  // A dismissed toast keeps sliding the way the finger went, beyond the 31 where it was let go.
  EXPECT_GT(toast.x(), home.x + 31);
  wait(1100ms);
  EXPECT_FALSE(sees("Swipe me"));
  EXPECT_EQ(toast.state(), ToastManager::State::ready);
  // A swipe logs no "touch"; that call belongs to a tap.
  EXPECT_THAT(log, ElementsAre("toast start", "toast end"));
  EXPECT_EQ(toast.position(), home);
}

// The five map pages that a toast steps back from, and two that it leaves alone.
template <class Route>
void showOver(Toasts& test, ToastManager& toast, bool stepsBack) {
  // Names the route in any failure, since the same checks run for seven pages.
  SCOPED_TRACE(Route::path);
  standInFor<Route>(test);
  test.ui().mc_home.go(Route{});
  test.settle();
  toast.add("Arrived", ToastStyle::black, {});
  toast.show();
  test.wait(1000ms);
  // Showing the toast has already gone back to the blank page where the route calls for it;
  // otherwise the map page stays current beneath the toast.
  EXPECT_EQ(test.ui().mc_home.getCurrentSceneName(), stepsBack ? BlankRoute::path : Route::path);
  EXPECT_TRUE(test.sees("Arrived"));
  toast.hide(true);
  // An immediate hide takes about half a second to end. Waiting it out leaves the toast free for
  // the next route.
  test.wait(600ms);
  // A page that the toast left alone has to be closed here, because the next call expects to start
  // from the blank page.
  if (!stepsBack) {
    test.ui().mc_home.back();
    test.settle();
  }
  EXPECT_EQ(test.ui().mc_home.getCurrentSceneName(), BlankRoute::path);
}

TEST_F(Toasts, AToastStepsBackFromEveryMapPageThatWouldHideIt) {
  showOver<routes::MapCourse>(*this, toast, true);
  showOver<routes::MapLocation>(*this, toast, true);
  showOver<routes::MapNavi>(*this, toast, true);
  showOver<routes::MapTravel>(*this, toast, true);
  showOver<routes::MapTravelEtc>(*this, toast, true);
  showOver<routes::MapStamp>(*this, toast, false);
  showOver<routes::MapFeatured>(*this, toast, false);
}

TEST_F(Toasts, TheBarGrowsForHalfASecondAndTheTextFadesInAfterIt) {
  toast.add("Timed", ToastStyle::black, {});
  showNow();
  EXPECT_EQ(phone().vibrations, 1);
  // The checks stand 20 ms either side of a change, which leaves room for whole frames. Here they
  // enclose the second vibration at 200 ms.
  until(180ms);
  EXPECT_EQ(phone().vibrations, 1);
  EXPECT_EQ(textAlpha(), 0);
  until(220ms);
  EXPECT_EQ(phone().vibrations, 2);
  until(280ms);
  EXPECT_EQ(textAlpha(), 0);
  until(400ms);
  EXPECT_GT(textAlpha(), 0);
  EXPECT_LT(textAlpha(), 1);
  until(480ms);
  // The fade runs while the bar is still growing: the text is clear at 280 ms and full by 480 ms,
  // when the bar has passed nine tenths of its width but is not yet complete.
  EXPECT_EQ(textAlpha(), 1);
  EXPECT_GT(toast.bar().width(), 0.9 * fullWidth());
  EXPECT_LT(toast.bar().width(), fullWidth());
  until(520ms);
  EXPECT_EQ(toast.bar().width(), fullWidth());
  EXPECT_EQ(phone().vibrations, 2);
  // The show time counts from the full bar.
  until(5480ms);
  EXPECT_EQ(toast.state(), ToastManager::State::show);
  // Half a second of growing plus five seconds of showing puts the start of the hide at 5500 ms.
  until(5520ms);
  EXPECT_EQ(toast.state(), ToastManager::State::hide);
}

TEST_F(Toasts, ANormalHideShrinksTheBarTowardsTheRightBeforeTheToastGoesHome) {
  toast.add("Going", ToastStyle::black, noting("toast"));
  showNow();
  until(600ms);
  const double rightEdge = toast.bar().right();
  EXPECT_EQ(rightEdge, fullWidth() / 2);
  hideNow();
  until(80ms);
  // The text begins to fade first, while the bar still has its full width.
  EXPECT_EQ(toast.bar().width(), fullWidth());
  EXPECT_LT(textAlpha(), 1);
  until(350ms);
  EXPECT_GT(toast.bar().width(), 1);
  EXPECT_LT(toast.bar().width(), fullWidth() / 2);
  // Only the left end moves. The right edge keeps its place down to a width of 1, so x and width
  // have to change together.
  EXPECT_EQ(toast.bar().right(), rightEdge);
  EXPECT_EQ(textAlpha(), 0);
  until(620ms);
  EXPECT_EQ(toast.bar().width(), 1);
  EXPECT_EQ(toast.bar().alpha(), 0);
  EXPECT_EQ(toast.bar().right(), rightEdge);
  until(1080ms);
  EXPECT_EQ(toast.state(), ToastManager::State::hide);
  // The bar is already invisible by 620 ms, but the toast stays in its hide state, and its owner
  // untold, until about 1100 ms.
  EXPECT_TRUE(toast.isVisible());
  EXPECT_THAT(log, ElementsAre("toast start"));
  until(1120ms);
  EXPECT_EQ(toast.state(), ToastManager::State::ready);
  // The reset puts the bar at the left end, opposite to where it vanished.
  EXPECT_EQ(toast.bar().left(), -fullWidth() / 2);
  EXPECT_THAT(log, ElementsAre("toast start", "toast end"));
}

TEST_F(Toasts, AnImmediateHideEndsHalfASecondLaterWithoutMotion) {
  toast.add("Quick", ToastStyle::black, noting("toast"));
  showNow();
  until(600ms);
  hideNow(true);
  // The bar disappears at once, yet the state change and the "end" call still come about 500 ms
  // later. Code that follows an immediate hide cannot count on a free toast straight away.
  EXPECT_EQ(toast.bar().alpha(), 0);
  until(480ms);
  EXPECT_EQ(toast.state(), ToastManager::State::hide);
  EXPECT_EQ(toast.bar().width(), fullWidth());
  EXPECT_THAT(log, ElementsAre("toast start"));
  until(520ms);
  EXPECT_EQ(toast.state(), ToastManager::State::ready);
  EXPECT_THAT(log, ElementsAre("toast start", "toast end"));
  EXPECT_THAT(toast.queue(), IsEmpty());
}

// The owner hears of the end while the toast still stands and its message is still at the front.
TEST_F(Toasts, TheEndIsToldBeforeTheToastIsClearedAndMayAddAnother) {
  // Runs inside the end callback and adds a message from there. At that point the ending message
  // is still at the front, so the new one goes behind it.
  const Action atTheEnd = [this] {
    log.push_back(toast.text() ? "text still there" : "text gone");
    log.push_back(toast.queue().front().msg);
    EXPECT_EQ(toast.state(), ToastManager::State::hide);
    toast.add("Next", ToastStyle::white, noting("next"));
  };
  toast.add("First", ToastStyle::black, {.endCallBack = {*this, atTheEnd}});
  showNow();
  until(600ms);
  hideNow();
  until(1200ms);
  EXPECT_THAT(takeLog(), ElementsAre("text still there", "First"));
  EXPECT_EQ(toast.state(), ToastManager::State::ready);
  // Clearing after the callback removes just the front entry. Emptying the whole queue would lose
  // "Next", and removing the last entry would leave "First" to be shown again.
  ASSERT_EQ(toast.queue().size(), 1);
  EXPECT_EQ(toast.queue().front().msg, "Next");
  EXPECT_EQ(toast.text(), nullptr);
  untilShown();
  EXPECT_TRUE(sees("Next"));
  EXPECT_THAT(log, ElementsAre("next start"));
}

TEST_F(Toasts, EachStyleColoursTheBarAndTheText) {
  const struct {
    ToastStyle style;
    Color bar;
    Color text;
  } cases[] = {{ToastStyle::black, black, grey(230)}, {ToastStyle::white, white, grey(50)}};
  for (const auto& look : cases) {
    toast.add("Styled", look.style, {});
    showNow();
    EXPECT_EQ(toast.bar().fill(), look.bar);
    ASSERT_NE(toast.text(), nullptr);
    EXPECT_EQ(toast.text()->color(), look.text);
    hideNow(true);
    // The immediate hide has to be over before the next style is added, so that `showNow` finds a
    // free toast and the new message at the front.
    until(600ms);
  }
}

// The toast stands centred, 140 units above the bottom; its nearly clear hit area takes a tap before the bar
// has grown under the finger.
TEST_F(Toasts, TheHitAreaStands140AboveTheBottomAndTakesTapsBeforeTheBarGrows) {
  toast.add("Here", ToastStyle::black, noting("toast"));
  showNow();
  const Rect area = toast.hitArea().stageBounds();
  // The centre lies 140 plus half of the height of 145 above the screen's lower edge, which puts
  // the bottom of the area exactly 140 above it.
  EXPECT_EQ(area, Rect::around({screen().centerX, screen().h - 140_h - 145_h / 2}, {594_h, 145_h}));
  EXPECT_EQ(toast.hitArea().fill(), black.withAlpha(0.01));
  // No time has passed since the show, so the bar has not reached this point 100 to the right of
  // the centre; the hit area takes the tap.
  tap(area.center() + Point{100, 0});
  EXPECT_EQ(toast.state(), ToastManager::State::hide);
  EXPECT_THAT(log, ElementsAre("toast start", "toast touch"));
}

TEST_F(Toasts, TheToastFollowsTheFingerOnlyOnceItHasMovedMoreThanFivePixels) {
  toast.add("Drag me", ToastStyle::black, noting("toast"));
  untilShown();
  const Point start = toast.home();
  touch(TouchPhase::began, start);
  // Five either way is still a resting finger, and the sixth pixel starts the drag.
  touch(TouchPhase::moved, start + Point{-5, 0});
  EXPECT_EQ(toast.x(), start.x);
  touch(TouchPhase::moved, start + Point{5, 0});
  EXPECT_EQ(toast.x(), start.x);
  touch(TouchPhase::moved, start + Point{6, 0});
  EXPECT_EQ(toast.x(), start.x + 6);
  // Once the drag has begun the limit no longer applies: at 2 the toast still follows instead of
  // jumping back to its start.
  touch(TouchPhase::moved, start + Point{2, 0});
  EXPECT_EQ(toast.x(), start.x + 2);
  touch(TouchPhase::ended, start + Point{2, 0});
  wait(600ms);
  EXPECT_EQ(toast.x(), start.x);
  EXPECT_EQ(toast.state(), ToastManager::State::show);
  // Lifting only 2 from the start is not a tap, because the finger had dragged in between; no
  // "touch" is logged.
  EXPECT_THAT(log, ElementsAre("toast start"));
}

// The engine calls a touch off when a second finger lands: no tap and no swipe, whatever the finger did.
TEST_F(Toasts, ACancelledTouchSlidesTheToastBackAndTellsNobody) {
  toast.add("Stay", ToastStyle::black, noting("toast"));
  untilShown();
  const Point start = toast.home();
  touch(TouchPhase::began, start);
  // The finger has not moved, so an ordinary lift here would have been a tap and hidden the toast.
  touch(TouchPhase::cancelled, start);
  wait(600ms);
  EXPECT_EQ(toast.state(), ToastManager::State::show);

  touch(TouchPhase::began, start);
  // Sixty is well past the 30 that a swipe may cover and still come back, so the return can come
  // only from the cancel.
  touch(TouchPhase::moved, start + Point{-60, 0});
  EXPECT_EQ(toast.x(), start.x - 60);
  touch(TouchPhase::cancelled, start + Point{-60, 0});
  wait(600ms);
  EXPECT_EQ(toast.x(), start.x);
  // Little more than two seconds have passed since the message was added, so the five second show
  // time cannot have interfered.
  EXPECT_EQ(toast.state(), ToastManager::State::show);
  EXPECT_TRUE(sees("Stay"));
  EXPECT_THAT(log, ElementsAre("toast start"));
}

}  // namespace
}  // namespace rovido
