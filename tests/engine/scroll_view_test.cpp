/*
 * Scrolls lists by finger and wheel and checks where the content stands, which is 0 at the start
 * and negative further down. addList logs each arrival at a limit as "start" or "end". holdAndMove
 * leaves the finger down and lift ends that touch, so the two go in pairs with checks possible in
 * between. The later tests nest lists in one another and build table rows on demand.
 */
#include "engine/scroll_view.h"

#include "engine/engine_test.h"
#include "engine/table_rows.h"
#include "engine/text.h"

namespace rovido {
namespace {

// A window of 300 by 400 units at the stage's corner.
class Scrolling : public EngineTest {
 protected:
  ScrollView& addList(ScrollOptions options = {}) {
    // The size given by the caller is overwritten, so the limits worked out in the tests rest on a
    // window 400 units high.
    options.size = {300, 400};
    auto& list = root.add<ScrollView>(options);
    list.place(Anchor::topLeft, {});
    list.scrolled.listen(list, [this](const ScrollEvent& event) {
      if (event.phase == ScrollEvent::Phase::limit)
        log.emplace_back(event.direction == ScrollEvent::Direction::down ? "start" : "end");
    });
    return list;
  }

  void holdAndMove(Point by) {
    touch(TouchPhase::began, start);
    for (const double share : {0.5, 1.0}) touch(TouchPhase::moved, start + Point{by.x * share, by.y * share});
    // Holding still before the lift keeps the movement from counting as a fling.
    wait(150ms);
    finger = start + by;
  }
  void lift() {
    touch(TouchPhase::ended, finger);
    rest();
  }

  static constexpr Point start{150, 200};
  Point finger;
};

TEST_F(Scrolling, FollowsTheFingerAndGlidesOnOnlyAfterAFling) {
  ScrollView& list = addList();
  addBox(list.content(), {0, 0, 300, 9000});
  // The sideways 40 units are ignored by a vertical list, and the content stays at exactly -100
  // after the lift.
  holdAndMove({40, -100});
  lift();
  EXPECT_EQ(list.getContentPosition(), -100);

  drag(start, start - Point{0, 100}, 100ms);
  wait(300ms);
  const double caughtAt = list.getContentPosition();
  // The finger alone would bring the list from -100 to -200; the rest is glide, which the tap then
  // stops.
  EXPECT_LT(caughtAt, -350);
  tap(start);
  rest();
  EXPECT_EQ(list.getContentPosition(), caughtAt);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Scrolling, StretchesPastAnEndSpringsBackAndReportsItOnce) {
  ScrollView& list = addList({.startPadding = 20, .endPadding = 30});
  addBox(list.content(), {0, 0, 300, 600});
  holdAndMove({0, 100});
  // Past the start the content follows at half the distance, so 100 units of finger give 50.
  EXPECT_EQ(list.getContentPosition(), 50);
  lift();
  EXPECT_EQ(list.getContentPosition(), 0);
  EXPECT_THAT(takeLog(), ElementsAre("start"));

  drag(start, start - Point{0, 150}, 100ms);
  rest();
  // Content of 600 with 20 and 30 of padding is 650 long, and 650 less the window of 400 leaves
  // 250 to scroll.
  EXPECT_EQ(list.getContentPosition(), -250);
  EXPECT_THAT(takeLog(), ElementsAre("end"));

  // Five notches against the end are reported once, not five times.
  for (int notch = 0; notch < 5; ++notch) wheel(start, {0, -40});
  EXPECT_THAT(log, ElementsAre("end"));
}

TEST_F(Scrolling, ComesBackWhenItsContentShrinks) {
  ScrollView& list = addList();
  addBox(list.content(), {0, 0, 300, 500});
  Rectangle& tail = addBox(list.content(), {0, 500, 300, 2000});
  list.scrollToPosition(-5000);
  // The request is held to the end, 2000 - 400 = 1600. Without the tail 500 units remain, so the
  // end moves to -100 and the content must follow.
  EXPECT_EQ(list.getContentPosition(), -1600);
  tail.remove();
  rest();
  EXPECT_EQ(list.getContentPosition(), -100);
}

TEST_F(Scrolling, AStripHandsWhatCrossesItToTheListAround) {
  ScrollView& list = addList();
  addBox(list.content(), {0, 0, 300, 2000});
  auto& strip = list.content().add<ScrollView>(ScrollOptions{{300, 300}, Orientation::horizontal});
  strip.place(Anchor::topLeft, {});
  addBox(strip.content(), {0, 0, 2000, 300});

  // Mostly sideways, so the strip takes the whole touch and the list gets none of the 40 units
  // down.
  holdAndMove({-80, -40});
  lift();
  EXPECT_EQ(list.getContentPosition(), 0);
  holdAndMove({0, -80});
  lift();
  wheel(start, {0, -10});
  EXPECT_EQ(strip.getContentPosition(), -80);
  // The downward movement comes in two steps of 40. The list moves only by the second, as the
  // first goes into settling who follows, and the wheel adds 10.
  EXPECT_EQ(list.getContentPosition(), -50);
}

TEST_F(Scrolling, ABoxThatCannotMoveGivesTheWheelToThePageAroundIt) {
  ScrollView& page = addList();
  addBox(page.content(), {0, 0, 300, 2000});
  const auto addBoxList = [&](ScrollOptions options, double contentHeight) -> ScrollView& {
    options.size = {300, 100};
    auto& box = page.content().add<ScrollView>(options);
    // From 150 to 250 the box lies under the wheel's point at y 200, and still does after the page
    // has moved by 10.
    box.place(Anchor::topLeft, {0, 150});
    addBox(box.content(), {0, 0, 300, contentHeight});
    return box;
  };
  ScrollView& shortText = addBoxList({.yieldsWheel = true}, 60);
  wheel(start, {0, -10});
  EXPECT_EQ(page.getContentPosition(), -10);

  shortText.remove();
  ScrollView& longText = addBoxList({.yieldsWheel = true}, 600);
  wheel(start, {0, -10});
  EXPECT_EQ(longText.getContentPosition(), -10) << "a box that can move keeps the wheel";
  EXPECT_EQ(page.getContentPosition(), -10);

  longText.remove();
  addBoxList({}, 60);
  wheel(start, {0, -10});
  EXPECT_EQ(page.getContentPosition(), -10) << "a list keeps the wheel to report its ends";
}

TEST_F(Scrolling, ATableKeepsOnlyTheRowsInView) {
  std::vector<std::string> names;
  ScrollView& list = addList();
  TableRows rows(list, [&](Group& row, size_t index) { row.add<Text>(TextOptions{names.at(index)}); });
  for (int i = 0; i < 1000; ++i) {
    // The name goes in before the row, so that a row built during the insert finds it; names.at
    // would throw otherwise.
    names.push_back(std::to_string(i));
    rows.insertRow(100);
  }
  list.scrollToPosition(-50'000);
  // Row 500 starts at 500 times 100 units, and the window of 400 holds four rows. Row 504 only
  // touches the lower edge and is not built.
  EXPECT_THAT(texts(), ElementsAre("500", "501", "502", "503"));
  EXPECT_EQ(list.content().children().size(), 4);

  // The builder looks names up by index, so the names must change before the table does.
  names.erase(names.begin() + 501);
  rows.deleteRow(501, 200ms);
  // "502" still stands in the third place, from 200 to 300, and slides to the second during the
  // 200 ms.
  EXPECT_EQ(find("502").value().bounds.center().y, 250);
  rest();
  EXPECT_EQ(find("502").value().bounds.center().y, 150);
  EXPECT_THAT(texts(), ElementsAre("500", "502", "503", "504"));

  rows.deleteAllRows();
  EXPECT_THAT(list.content().children(), IsEmpty());
  EXPECT_EQ(list.getContentPosition(), 0);
}

TEST_F(Scrolling, ARowMayEmptyItsTableWhileItIsBuilt) {
  ScrollView& list = addList();
  TableRows rows(list, [&](Group&, size_t index) {
    if (index == 10) rows.deleteAllRows();
  });
  for (int i = 0; i < 20; ++i) rows.insertRow(100);
  // Row 10 becomes the first in view, and building it empties the table in the middle of the work
  // on the rows in view.
  list.scrollToPosition(-1000);
  EXPECT_THAT(list.content().children(), IsEmpty());
}

}  // namespace
}  // namespace rovido
