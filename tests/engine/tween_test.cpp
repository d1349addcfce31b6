/*
 * Runs tweens in frames of 10 ms and compares properties with values worked out from the easing
 * and the time gone. Tweens hands out weak handles, which become empty once a tween has ended or
 * been cancelled and can be used to pause, resume or cancel it before that. The compile-time
 * checks at the top settle which objects offer which properties. Several tests also compare the
 * scheduler's task count with the one taken before, to show that nothing is left running.
 */
#include "engine/tween.h"

#include "engine/engine_test.h"
#include "harness/headless_phone.h"

namespace rovido {
namespace {

// A group whose mask can be moved, scaled and turned apart from it, and which scales by axis.
class MaskedGroup final : public Group {
 public:
  // To Group this adds only pairs of getters and setters over plain fields. Nothing here is
  // painted differently; the tests just read the values back.
  explicit MaskedGroup(Group& parent) : Group(parent) {}

  double xScale() const { return xScale_; }
  double yScale() const { return yScale_; }
  void setXScale(double value) { xScale_ = value; }
  void setYScale(double value) { yScale_ = value; }
  double maskX() const { return mask_.x; }
  double maskY() const { return mask_.y; }
  double maskScaleX() const { return maskScale_.x; }
  double maskScaleY() const { return maskScale_.y; }
  double maskRotation() const { return maskRotation_; }
  void setMaskX(double value) { mask_.x = value; }
  void setMaskY(double value) { mask_.y = value; }
  void setMaskScaleX(double value) { maskScale_.x = value; }
  void setMaskScaleY(double value) { maskScale_.y = value; }
  void setMaskRotation(double value) { maskRotation_ = value; }

 private:
  double xScale_ = 1, yScale_ = 1;
  Point mask_;
  Point maskScale_{1, 1};
  double maskRotation_ = 0;
};

using enum TweenProperty;
// What each kind of object can be tweened by.
static_assert(HasTweenProperty<Group, x> && HasTweenProperty<Group, alpha> &&
              HasTweenProperty<Group, rotation>);
// A plain group has no width of its own to set, unlike a rectangle or container, and its scale
// cannot be split by axis.
static_assert(!HasTweenProperty<Group, width> && !HasTweenProperty<Group, xScale> &&
              !HasTweenProperty<Group, maskX>);
static_assert(HasTweenProperty<Rectangle, width> && HasTweenProperty<Container, height>);
static_assert(!HasTweenProperty<Container, maskX> && !HasTweenProperty<Image, yScale>);
static_assert(HasTweenProperty<MaskedGroup, maskRotation> && HasTweenProperty<MaskedGroup, yScale>);
// A property that the object lacks cannot be given a value.
static_assert(std::is_constructible_v<TweenValue<Rectangle, width>, double>);
static_assert(!std::is_constructible_v<TweenValue<Group, width>, double>);
static_assert(!std::is_constructible_v<TweenValue<Rectangle, maskX>, double>);

class Tweening : public EngineTest {
 protected:
  // Frames of 10 ms until so much time has passed.
  void frames(Millis time) {
    // A time that is no multiple of 10 ms is rounded up: 25 ms would run three frames.
    for (Millis gone = 0ms; gone < time; gone += 10ms) {
      phone().clock.advance(10ms);
      stage.frame();
    }
  }
  Callback<Rectangle&> tell(const std::string& word) {
    return {*this, [this, word](Rectangle& object) {
              // Callbacks must be handed the very object that was tweened, so tell fits only
              // tweens of box.
              EXPECT_EQ(&object, &box);
              log.push_back(word);
            }};
  }

  // Members are initialised in the order they are declared, so this count is taken before tweens
  // exists.
  const size_t tasksBefore = stage.scheduler.taskCount();
  Tweens tweens{stage.scheduler};
  // Its centre is at 50, 50, which is where x and y start in the tests below.
  Rectangle& box = addBox(root, {0, 0, 100, 100});
};

TEST_F(Tweening, EasesEachPropertyFromWhereItStandsToItsTarget) {
  box.setAlpha(1);
  tweens.to(box, {.x = 150,
                  .width = 20,
                  .height = 300,
                  .alpha = 0,
                  .rotation = 90,
                  .transition = easing::inOutQuad,
                  .time = 1000ms});
  frames(500ms);
  // Halfway through, inOutQuad is at exactly one half: x goes from 50 to 100 on its way to 150,
  // and the width from 100 to 60 on its way to 20.
  EXPECT_DOUBLE_EQ(box.alpha(), 0.5);
  EXPECT_DOUBLE_EQ(box.x(), 100);
  EXPECT_DOUBLE_EQ(box.size().width, 60);
  EXPECT_DOUBLE_EQ(box.size().height, 200);
  EXPECT_DOUBLE_EQ(box.rotation(), 45);
  frames(250ms);
  // At three quarters of the time the eased share is 1 - 2 * 0.25 * 0.25 = 0.875, leaving 0.125; a
  // linear tween would leave 0.25.
  EXPECT_DOUBLE_EQ(box.alpha(), 0.125);

  frames(250ms);
  // The last step lands on the target itself, so these compare exactly, and the finished tween is
  // dropped.
  EXPECT_EQ(box.alpha(), 0);
  EXPECT_EQ(box.x(), 150);
  EXPECT_EQ(box.size(), (Size{20, 300}));
  EXPECT_EQ(tweens.size(), 0);
}

TEST_F(Tweening, TakesHalfASecondLinearlyUnlessTold) {
  tweens.to(box, {.y = 100});
  frames(250ms);
  // Half of the default 500 ms takes y half of the way from 50 to 100.
  EXPECT_DOUBLE_EQ(box.y(), 75);
  frames(250ms);
  EXPECT_EQ(box.y(), 100);

  tweens.to(box, {.y = 0, .transition = easing::byName("wobble")});
  frames(100ms);
  // An easing name that is not known falls back to linear: a fifth of the time takes a fifth off
  // 100.
  EXPECT_DOUBLE_EQ(box.y(), 80);
}

TEST_F(Tweening, ADeltaIsAnOffset) {
  box.setX(30);
  tweens.to(box, {.x = -20, .delta = true, .time = 100ms});
  frames(100ms);
  EXPECT_EQ(box.x(), 10);
}

// Position and turn move by each step's difference, so that moves made meanwhile add up; opacity is set.
TEST_F(Tweening, MovesAndTurnsByTheDifferenceOfEachStep) {
  tweens.to(box, {.x = 100, .rotation = 90, .time = 1000ms});
  tweens.to(box, {.x = 50, .delta = true, .time = 1000ms});
  frames(500ms);
  // The first tween has 50 units to go and the second adds 50, so each has given 25.
  EXPECT_NEAR(box.x(), 100, 1e-9);  // from 50, half of both
  box.setX(box.x() + 30);
  box.setRotation(box.rotation() + 10);
  frames(500ms);
  // The 30 added by hand stays, and the second halves bring 50 more. The turn works out likewise
  // as 45 + 10 + 45.
  EXPECT_NEAR(box.x(), 180, 1e-9);
  EXPECT_NEAR(box.rotation(), 100, 1e-9);

  box.setAlpha(1);
  tweens.to(box, {.alpha = 0, .time = 100ms});
  frames(50ms);
  // Unlike a move, this change is lost, because the next step writes the opacity outright.
  box.setAlpha(1);
  frames(50ms);
  EXPECT_EQ(box.alpha(), 0);
}

TEST_F(Tweening, PausedTimeNeverCounts) {
  const Weak<Tween> tween = tweens.to(box, {.x = 1050, .time = 1000ms, .onComplete = tell("complete")});
  frames(500ms);
  tweens.pause(tween);
  frames(2000ms);
  // Half of the 1000 units are done, and the 2000 ms spent paused add nothing.
  EXPECT_DOUBLE_EQ(box.x(), 550);
  EXPECT_FALSE(tween->isActive());

  tweens.resume(tween);
  // Together with the 500 ms before the pause this makes 990, one frame short of the end.
  frames(490ms);
  EXPECT_THAT(log, IsEmpty());
  frames(10ms);
  EXPECT_THAT(log, ElementsAre("complete"));
  EXPECT_EQ(box.x(), 1050);
  EXPECT_FALSE(tween);
}

TEST_F(Tweening, StartsAtItsFirstFrameAndMovesOnlyAfterItsDelay) {
  tweens.to(box, {.x = 350, .time = 300ms, .delay = 300ms, .onStart = tell("start")});
  // The start is not told from within the call to to, only by the first frame, and it does not
  // wait for the delay.
  EXPECT_THAT(log, IsEmpty());
  frames(10ms);
  EXPECT_THAT(log, ElementsAre("start"));
  frames(290ms);
  // 300 ms have gone, which is all delay. The next 150 are half of the movement from 50 to 350.
  EXPECT_EQ(box.x(), 50);
  frames(150ms);
  EXPECT_DOUBLE_EQ(box.x(), 200);
  frames(150ms);
  EXPECT_THAT(log, ElementsAre("start"));
  EXPECT_EQ(box.x(), 350);
}

TEST_F(Tweening, AFractionIsToldOnceAndTheWholeBeforeTheEnd) {
  tweens.to(box, {.x = 150,
                  .time = 1000ms,
                  .onComplete = tell("complete"),
                  .onFrac = TweenFrac<Rectangle>{0.5, tell("half")}});
  tweens.to(box, {.y = 150,
                  .time = 1000ms,
                  .onComplete = tell("complete"),
                  .onFrac = TweenFrac<Rectangle>{1, tell("whole")}});
  frames(490ms);
  EXPECT_THAT(log, IsEmpty());
  frames(10ms);
  EXPECT_THAT(log, ElementsAre("half"));
  frames(500ms);
  // In the last frame the tweens step in the order they were added: the first completes, then the
  // second tells its whole fraction before its own completion.
  EXPECT_THAT(log, ElementsAre("half", "complete", "whole", "complete"));
}

TEST_F(Tweening, RunsAtItsTimeScale) {
  const Weak<Tween> tween = tweens.to(box, {.x = 150, .time = 1000ms});
  tween->timeScale = 4;
  // 250 ms at four times the speed use up the full 1000 ms.
  frames(250ms);
  EXPECT_EQ(box.x(), 150);
}

TEST_F(Tweening, FromPutsTheObjectThereAtOnceAndBringsItBack) {
  box.setX(0);
  tweens.from(box, {.x = 100, .time = 100ms});
  // The value given is where the movement begins, and it shows before any frame has run. The value
  // found, 0, becomes the target.
  EXPECT_EQ(box.x(), 100);
  frames(50ms);
  EXPECT_DOUBLE_EQ(box.x(), 50);
  frames(50ms);
  EXPECT_EQ(box.x(), 0);

  auto& masked = root.add<MaskedGroup>();
  masked.setMaskX(5);
  // With delta the starting values are offsets from those found: 5 + 10 for maskX, 1 + 3 for
  // xScale and 0 - 30 for the rotation.
  tweens.from(masked, {.xScale = 3, .maskX = 10, .maskRotation = -30, .delta = true, .time = 100ms});
  EXPECT_EQ(masked.maskX(), 15);
  EXPECT_EQ(masked.xScale(), 4);
  EXPECT_EQ(masked.maskRotation(), -30);
  frames(50ms);
  // Halfway back from 15 to 5.
  EXPECT_DOUBLE_EQ(masked.maskX(), 10);
  frames(50ms);
  EXPECT_EQ(masked.maskX(), 5);
  EXPECT_EQ(masked.xScale(), 1);
  EXPECT_EQ(masked.maskRotation(), 0);
}

TEST_F(Tweening, EndsWithAWarningOnceItsObjectHasGone) {
  const Weak<Tween> tween = tweens.to(box, {.x = 150, .onComplete = tell("complete")});
  const Weak<Tween> other = tweens.to(root, {.x = 10});
  frames(100ms);
  box.remove();
  // Capturing begins after the removal, so the single warning comes from a later frame and not
  // from remove itself.
  testing::internal::CaptureStderr();
  frames(500ms);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Transition Warning: Object Missing. Cancelling transition.\n");
  EXPECT_FALSE(tween);
  EXPECT_THAT(log, IsEmpty());
  // The tween of the other object runs on to its end undisturbed.
  EXPECT_EQ(root.x(), 10);
}

TEST_F(Tweening, CancellingAnEndedTweenLeavesTheOthers) {
  const Weak<Tween> ended = tweens.to(box, {.x = 150, .time = 100ms});
  tweens.to(box, {.y = 150, .time = 1000ms});
  const Weak<Tween> cancelled = tweens.to(box, {.alpha = 0, .time = 1000ms});
  frames(100ms);
  // This handle is already empty, and the one after it is cancelled twice. Neither may touch the
  // tween of y, which is why one must be left.
  tweens.cancel(ended);
  tweens.cancel(cancelled);
  tweens.cancel(cancelled);
  EXPECT_EQ(tweens.size(), 1);
  // The opacity stays where the cancelled tween left it, neither finished nor put back.
  const double alpha = box.alpha();
  frames(900ms);
  EXPECT_EQ(box.y(), 150);
  EXPECT_EQ(box.alpha(), alpha);
}

TEST_F(Tweening, AllArePausedResumedAndCancelledTogether) {
  const Weak<Tween> first = tweens.to(box, {.x = 150, .time = 1000ms});
  const Weak<Tween> second = tweens.to(root, {.y = 100, .time = 1000ms});
  frames(100ms);
  tweens.pauseAll();
  frames(500ms);
  // A tenth of each movement is done: 10 of the 100 units from 50, and 10 of the 100 from 0.
  EXPECT_DOUBLE_EQ(box.x(), 60);
  EXPECT_DOUBLE_EQ(root.y(), 10);
  tweens.resumeAll();
  frames(100ms);
  EXPECT_DOUBLE_EQ(box.x(), 70);
  EXPECT_DOUBLE_EQ(root.y(), 20);

  tweens.cancelAll();
  frames(1000ms);
  EXPECT_EQ(tweens.size(), 0);
  EXPECT_FALSE(first);
  // Cancelling leaves the box where it stood, without a jump to the target.
  EXPECT_DOUBLE_EQ(box.x(), 70);
  EXPECT_EQ(stage.scheduler.taskCount(), tasksBefore);
}

TEST_F(Tweening, ATweenMayEndItselfAndOthersInItsCallbacks) {
  tweens.to(box,
            {.x = 150, .time = 100ms, .onComplete = {*this, [this](Rectangle&) { tweens.cancelAll(); }}});
  const Weak<Tween> other = tweens.to(root, {.y = 150, .time = 1000ms});
  frames(200ms);
  EXPECT_FALSE(other);
  // Nine frames of the 1000 ms tween ran, and 150 * 0.09 is 13.5.
  EXPECT_DOUBLE_EQ(root.y(), 13.5);  // cancelled in the frame of 100 ms before its own step

  box.setPosition({100, 100});
  const Weak<Tween> halved = tweens.to(box, {.x = 0, .time = 100ms, .onComplete = tell("complete")});
  const auto cutHalved = [&](Rectangle&) { tweens.cancel(halved); };
  // In the frame at 50 ms the x tween steps first and brings x to 50. Then this one reaches its
  // half and cancels it, so x stays at 50, "complete" is never told, and y goes on to 0.
  tweens.to(box, {.y = 0, .time = 100ms, .onFrac = TweenFrac<Rectangle>{0.5, {*this, cutHalved}}});
  auto& doomed = addBox(root, {0, 0, 10, 10});
  // An object that removes itself at the start ends its own tween in the same way as one removed
  // from outside, with the warning.
  tweens.to(doomed, {.alpha = 0, .onStart = {*this, [](Rectangle& object) { object.remove(); }}});
  testing::internal::CaptureStderr();
  frames(200ms);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Transition Warning: Object Missing. Cancelling transition.\n");
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(box.position(), (Point{50, 0}));
  EXPECT_EQ(tweens.size(), 0);
  EXPECT_EQ(stage.scheduler.taskCount(), tasksBefore);
}

}  // namespace
}  // namespace rovido
