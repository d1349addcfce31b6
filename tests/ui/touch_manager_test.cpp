// Taps against drags, on controls and on the lists that they stand in.
#include "support/widget_test.h"
#include "ui/list_view.h"

namespace rovido {
namespace {

// Sets up lists whose content is one large control, so that a touch always has two candidates: the
// control, which logs "press", "tap" or "cancel", and the list, whose position shows how far it
// was dragged.
class Touches : public WidgetTest {
 protected:
  static Rect whole() { return Rect::at({}, screen().size()); }

  ListView& addList(ListViewOptions options = {}, double length = 5000) {
    // The list fills the screen whatever frame the caller gave.
    options.frame = whole();
    auto& list = getScrollView(page(), options);
    addControl(list.content(), {0, 0, screen().w, length});
    return list;
  }
};

TEST_F(Touches, AVerticalMoveOfMoreThanFiveGoesToTheList) {
  const ListView& list = addList();
  // Forty sideways and exactly five up is still a tap: the wide control is not left, and five is
  // not more than five.
  stroke(middle, {{40, -5}});
  EXPECT_THAT(takeLog(), ElementsAre("press", "tap"));
  stroke(middle, {{0, -5.5}, {0, -55.5}});
  EXPECT_THAT(log, ElementsAre("press", "cancel"));
  // The list moves from the point where it took over, so the way from -5.5 to -55.5 counts as 50.
  EXPECT_EQ(list.getContentPosition(), -50);
}

TEST_F(Touches, AStripInAListTakesOnlySidewaysDrags) {
  ListView& list = addList();
  auto& strip = newStrip(list.content(), {320, 200});
  strip.setPosition(middle);
  addControl(strip.content(), {0, 0, 1000, 200});
  // Sideways movement passes the limit first, so the strip takes the drag and ignores the 40
  // upwards.
  stroke(middle, {{-6, 0}, {-46, -40}});
  // When both directions pass the limit in the same move the list wins. It scrolls by 20, and the
  // strip keeps its -40.
  stroke(middle, {{-6, -6}, {-46, -26}});
  EXPECT_EQ(strip.getContentPosition(), -40);
  EXPECT_EQ(list.getContentPosition(), -20);
}

TEST_F(Touches, APressOnAGlidingListOnlyStopsIt) {
  ListView& list = addList();
  drag({160, 500}, {160, 300}, 100ms);
  wait(100ms);
  const double position = list.getContentPosition();
  takeLog();
  // The press reaches the control but is cancelled, as it served to stop the list. The next tap,
  // on the resting list, works normally.
  tap(middle);
  settle();
  EXPECT_EQ(list.getContentPosition(), position);
  tap(middle);
  EXPECT_THAT(log, ElementsAre("press", "cancel", "press", "tap"));

  drag({160, 500}, {160, 300}, 100ms);
  // After the same drag the list was still gliding 100 ms later; with stopHistory it is at rest by
  // then.
  list.stopHistory();
  wait(100ms);
  EXPECT_FALSE(list.isMove());
}

TEST_F(Touches, LeavingAControlCancelsUnlessItFollowsMoves) {
  auto& control = addControl(page(), Rect::around(middle, {40, 40}));
  // The control reaches 20 to each side, and a finger exactly on that edge already counts as
  // outside. Coming back to the middle does not revive the press.
  stroke(middle, {{20, 0}, {0, 0}});
  EXPECT_THAT(takeLog(), ElementsAre("press", "cancel"));
  // These actions replace the ones from addControl, so no "press" is logged. With a moved action
  // the control keeps the touch, and the lift 100 away still counts as a tap.
  TouchManager::touch(control, {.action = note("tap"), .movedAction = [&](const auto&) { note("move")(); }});
  stroke(middle, {{100, 0}});
  EXPECT_THAT(log, ElementsAre("move", "tap"));
}

TEST_F(Touches, AControlThatASlowDragLeavesHandsItToItsList) {
  ListView& list = addList();
  // The control starts 2 above the touch, so moving up 3 leaves it without reaching the list's own
  // limit of 5. The list takes over there and moves by the remaining 50.
  addControl(list.content(), {0, middle.y - 2, screen().w, middle.y + 40});
  stroke(middle, {{0, -3}, {0, -53}});
  EXPECT_THAT(log, ElementsAre("press", "cancel"));
  EXPECT_EQ(list.getContentPosition(), -50);
}

TEST_F(Touches, APressButtonFadesAndALockedOneLetsTouchesThrough) {
  addControl(page(), whole());
  auto& shape = page().add<Rectangle>(Size{40, 40}).setPosition(middle);
  PressButton& button = TouchManager::initButton(shape, {.action = note("button")});
  touch(TouchPhase::began, middle);
  EXPECT_EQ(shape.alpha(), 0.5);
  touch(TouchPhase::ended, middle);
  EXPECT_EQ(shape.alpha(), 1);
  // The locked button no longer stops the touch, which now reaches the control filling the page
  // behind it.
  button.lockButton(true);
  tap(middle);
  EXPECT_THAT(log, ElementsAre("button", "press", "tap"));
}

TEST_F(Touches, AListReportsBothItsLimits) {
  addList({.upLimitCallBack = note("top"), .downLimitCallBack = note("bottom")}, 600);
  stroke(middle, {{0, 10}, {0, 60}});
  // A scroll of 10 stays between the limits and reports nothing; the longer one after it reaches
  // the bottom.
  stroke(middle, {{0, -10}, {0, -20}});
  stroke(middle, {{0, -10}, {0, -100}});
  // The content's control logs each of these strokes too, and those words are of no interest here.
  std::erase_if(log, [](const std::string& word) { return word == "press" || word == "cancel"; });
  EXPECT_THAT(log, ElementsAre("top", "bottom"));
}

TEST_F(Touches, APullActivatesOnceWhileHeldAndOnceWhenLetGo) {
  getTableView(page(), {.frame = whole(), .callBack = note("pull"), .pullActivationY = 100},
               [](Group&, size_t) {})
      .rows.insertRow(1000);
  // Past its start a list follows half of the finger's way.
  const std::pair<std::vector<Point>, size_t> pulls[] = {
      {{{0, 198}}, 0}, {{{0, 200}, {0, 240}}, 2}, {{{0, 240}, {0, 100}}, 1}};
  // Half of 198 is 99, just short of 100, so nothing is called. The second pull is past the mark
  // at 200 and 240 but calls once while held, and once more when let go at 120. The third calls
  // while held and is back at 50 on release, so it gets no second call.
  for (const auto& [path, calls] : pulls) {
    stroke({160, 50}, path);
    EXPECT_EQ(takeLog().size(), calls);
  }
}

}  // namespace
}  // namespace rovido
