/*
 * Sends touches through overlapping objects and reads from the log who heard them and in what
 * order. listen puts a listener on an object that notes each event, can run an action when the
 * touch begins, and answers whether it takes the touch. A refused touch goes on to what lies
 * beneath, so the tests choose these answers to show how far it gets.
 */
#include "engine/engine_test.h"

namespace rovido {
namespace {

class TouchRouting : public EngineTest {
 protected:
  // Notes each event as the name and the first letter of the phase.
  void listen(DisplayObject& object, const std::string& name, bool takes, Action onBegan = {}) {
    // Captured by value, because the listener runs long after the arguments of listen have gone.
    object.onTouch([=, this](const TouchEvent& event) {
      const bool began = event.phase == TouchPhase::began;
      log.push_back(name + (began                              ? " b"
                            : event.phase == TouchPhase::moved ? " m"
                            : event.phase == TouchPhase::ended ? " e"
                                                               : " c"));
      // The action runs after the note and before the answer, so a listener can change the tree
      // while the touch is still being routed.
      if (began) run(onBegan);
      return takes;
    });
  }

  static constexpr Rect area{0, 0, 100, 100};
  static constexpr Point inside{50, 50}, outside{200, 200};
};

TEST_F(TouchRouting, GoesTopmostFirstAndAChildBeforeItsGroupUntilOneTakesIt) {
  listen(addBox(root, area), "bottom", true);
  listen(addBox(root, area), "middle", true);
  Group& group = root.add();
  listen(group, "group", false);
  listen(addBox(group, area), "child", false);
  touch(TouchPhase::began, inside);
  // The group refuses after its child, and "middle" takes the touch, so "bottom" hears nothing.
  EXPECT_THAT(log, ElementsAre("child b", "group b", "middle b"));
}

TEST_F(TouchRouting, ReachesHitAreasButNothingHiddenClippedOrBetweenChildren) {
  listen(addBox(root, area).setAlpha(hitAreaAlpha), "hit area", false);
  listen(addBox(root, area, transparent), "transparent", false);
  listen(addBox(root, area).setVisible(false), "invisible", true);
  Group& faded = root.add();
  listen(addBox(faded, area), "faded", true);
  faded.setAlpha(0);
  // The container reaches only 10 units from its centre at the origin, so the point at 50, 50
  // falls on the part of the child that is cut off.
  listen(addBox(root.add<Container>(Size{20, 20}), area), "clipped", true);
  Group& corners = root.add();
  addBox(corners, {0, 0, 10, 10});
  addBox(corners, {90, 90, 100, 100});
  // The bounds of the group span the whole area, but the point lies between its two small
  // children.
  listen(corners, "gap", true);

  touch(TouchPhase::began, inside);
  // Both of these refuse, so the touch passes through all the objects. Those expected to be silent
  // would take it and cut the list short.
  EXPECT_THAT(log, ElementsAre("transparent b", "hit area b"));
}

TEST_F(TouchRouting, FollowsScaleAndRotation) {
  listen(addBox(root, {80, 95, 120, 105}).setRotation(90).setScale(2), "bar", true);
  // Turned and doubled, the bar of 40 by 10 covers x 90 to 110 and y 60 to 140. This point would
  // hit the unturned bar, and the next one would miss it without the scale.
  tap(Point{115, 100});
  EXPECT_THAT(log, IsEmpty());
  tap(Point{100, 135});
  EXPECT_THAT(log, ElementsAre("bar b", "bar e"));
}

TEST_F(TouchRouting, FocusKeepsTheRestOfOneTouch) {
  listen(addBox(root, {0, 0, 300, 300}), "page", true);
  Rectangle& knob = addBox(root, area);
  listen(knob, "knob", true, [&] { stage.setFocus(knob); });

  touch(TouchPhase::began, inside);
  touch(TouchPhase::moved, outside);
  touch(TouchPhase::began, outside);  // the lift of the first was lost
  // The knob hears the move although it happens outside it. The second start first cancels the old
  // touch and then is routed afresh, to the page.
  EXPECT_THAT(takeLog(), ElementsAre("knob b", "knob m", "knob c", "page b"));
  touch(TouchPhase::ended, outside);
  takeLog();

  touch(TouchPhase::began, inside);
  knob.remove();
  touch(TouchPhase::ended, inside);
  // With the focused knob gone the end of the touch reaches nobody, not even the page beneath.
  EXPECT_THAT(log, ElementsAre("knob b"));
}

TEST_F(TouchRouting, AListenerMayRemoveWhatItStandsOn) {
  listen(addBox(root, area), "beneath", true);
  Group& screen = root.add();
  listen(addBox(screen, area), "background", true);
  // The button takes its own group away while its listener runs. The background beneath it must
  // then be passed over, though it stood in the path when the touch began.
  listen(addBox(screen, area), "button", false, [&] { screen.remove(); });
  touch(TouchPhase::began, inside);
  EXPECT_THAT(log, ElementsAre("button b", "beneath b"));
}

TEST_F(TouchRouting, ATapIsAShortStillTouchOnSomethingUncovered) {
  Rectangle& box = addBox(root, area);
  box.onTap(note("tap"));
  const auto tapsAfter = [&](const Action& meanwhile, TouchPhase last = TouchPhase::ended) {
    touch(TouchPhase::began, inside);
    meanwhile();
    // The touch ends where it began, so a move counts against the tap even if the finger comes
    // back.
    touch(last, inside);
    return takeLog().size();
  };
  // A shift of 3 by 3 is about 4.2 units and still a tap; 6 units are too many.
  EXPECT_EQ(tapsAfter([&] { touch(TouchPhase::moved, inside + Point{3, 3}); }), 1);
  EXPECT_EQ(tapsAfter([&] { touch(TouchPhase::moved, inside + Point{6, 0}); }), 0);
  EXPECT_EQ(tapsAfter([&] { wait(600ms); }), 0);
  EXPECT_EQ(tapsAfter([] {}, TouchPhase::cancelled), 0);
  EXPECT_EQ(tapsAfter([&] { box.setVisible(false); }), 0);

  box.setVisible(true);
  // The new box lies on top and keeps the touch from the one beneath.
  addBox(root, area).swallowTouches();
  EXPECT_EQ(tapsAfter([] {}), 0);
}

}  // namespace
}  // namespace rovido
