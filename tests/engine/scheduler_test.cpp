/*
 * Drives timers and transitions by moving a fake clock and running one frame at a time, so what
 * happens depends on the frames as well as on the time. The callbacks write words into the log,
 * which shows what ran and how often.
 */
#include "engine/scheduler.h"

#include "engine/engine_test.h"
#include "harness/headless_phone.h"

namespace rovido {
namespace {

class Scheduling : public EngineTest {
 protected:
  void frameAfter(Millis time) {
    phone().clock.advance(time);
    stage.frame();
  }
};

TEST_F(Scheduling, ATimerFiresOnceWhenDueUnlessItIsCancelled) {
  const Task kept = root.after(100ms, note("kept"));
  Task victim;
  // Set before its victim and due in the same frame, this timer must still be able to stop it.
  root.after(100ms, [&] { victim.cancel(); });
  victim = root.after(100ms, note("cancelled in the same frame"));

  frameAfter(99ms);
  EXPECT_THAT(log, IsEmpty());
  frameAfter(1ms);
  frameAfter(100ms);
  EXPECT_THAT(log, ElementsAre("kept"));
  EXPECT_FALSE(kept.running());
}

TEST_F(Scheduling, WhatATimerStartsWaitsForTheNextFrame) {
  root.after(0ms, [&] {
    for (int i = 0; i < 100; ++i) root.after(0ms, note("inner"));
  });
  frameAfter(16ms);
  EXPECT_THAT(log, IsEmpty());
  frameAfter(16ms);
  EXPECT_EQ(log.size(), 100);
}

TEST_F(Scheduling, ARepeatingTimerKeepsItsBeatAndMakesUpForNoPause) {
  root.every(100ms, note("tick"));
  // 3000 ms hold 30 beats. Counting each beat from the frame that fired it would give one per 120
  // ms, only 25.
  for (int i = 0; i < 100; ++i) frameAfter(30ms);
  EXPECT_EQ(takeLog().size(), 30);

  // The long pause yields a single tick, not fifty.
  frameAfter(5s);
  frameAfter(30ms);
  EXPECT_EQ(log.size(), 1);
  EXPECT_FALSE(stage.scheduler.busy());
}

TEST_F(Scheduling, ATransitionStartsFromWhereTheDelayFindsItAndEndsExactly) {
  root.transitionTo({.x = 110, .alpha = 0.5, .time = 100ms, .delay = 50ms, .onComplete = note("done")});
  root.setPosition({10, 7});
  // Of the 100 ms, 50 are delay, so x is halfway from 10 to 110.
  frameAfter(100ms);
  EXPECT_EQ(root.position(), (Point{60, 7}));
  EXPECT_THAT(log, IsEmpty());

  frameAfter(1s);
  frameAfter(1s);
  EXPECT_EQ(root.position(), (Point{110, 7}));
  EXPECT_EQ(root.alpha(), 0.5);
  EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Scheduling, AMotionWhoseLastStepRemovesItsOwnerDoesNotComplete) {
  Group& owner = root.add();
  stage.scheduler.animate(
      owner, {.time = 10ms}, [&](double) { owner.remove(); }, note("done"));
  // One frame of 16 ms already passes the 10 ms, so the first step is also the last.
  frameAfter(16ms);
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace rovido
