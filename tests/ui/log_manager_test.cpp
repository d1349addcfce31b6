// The log console: its lines, its rows and its handle, as a user meets them.
#include "ui/log_manager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "harness/headless_phone.h"
#include "support/widget_test.h"

namespace rovido {
namespace {

TEST(LogText, TablesNestAndATableMetAgainIsNamedOnly) {
  auto place = std::make_shared<LogTable>(LogTable{{{"title", "Jongmyo"}, {"open", true}}});
  const auto root = std::make_shared<LogTable>(
      LogTable{{{"id", 12.5}, {"place", place}, {"again", place}, {"missing", LogValue{}}}});
  // Tables are numbered in the order they are met: the root is 1 and the place is 2, so its second
  // mention prints as *2 instead of being written out again. Texts are quoted inside a table but
  // bare at the top level, and an empty value and a null table both read NIL.
  EXPECT_EQ(logText(root),
            "[id] => 12.5\n"
            "[place] => {\n"
            "    [title] => \"Jongmyo\"\n"
            "    [open] => true\n"
            "}\n"
            "[again] => *2\n"
            "[missing] => NIL");
  EXPECT_EQ(logText("plain"), "plain");
  EXPECT_EQ(logText(LogValue{}), "NIL");
  EXPECT_EQ(logText(std::shared_ptr<const LogTable>{}), "NIL");
}

class Console : public WidgetTest {
 protected:
  // Worked out afresh on each call, because the square moves with both the panel and the handle.
  // With the console at minus its panel width this gives x = 25.
  Point red() const { return {console.x() + console.panelWidth() + 25, console.handle().y() + 20}; }
  Point green() const { return red() + Point{0, 50}; }

  // Until the first frame at or after the given time since the clock was stamped.
  void until(Millis since) { wait(stampedAt + since - phone().clock.now()); }
  // Must come before the first until(), which measures from here. Successive waits therefore do
  // not add up their frame rounding: until(180ms) after until(100ms) waits only for what is left.
  void stamp() { stampedAt = phone().clock.now(); }

  LogManager& console = ui().TempLayer.add<LogManager>();
  Millis stampedAt{};
};

// The grounds of the rows in view, top first: what is as wide as the panel and lower than the screen.
std::vector<Color> rowGrounds(const Group& group, double width) {
  std::vector<std::pair<double, Color>> found;
  // A std::function rather than auto, since the lambda has to call itself by name for nested
  // groups.
  const std::function<void(const Group&)> visit = [&](const Group& parent) {
    for (const auto& child : parent.children()) {
      // The width must match exactly, and the height limit leaves out a ground that is as tall as
      // the screen.
      if (const auto* ground = dynamic_cast<const Rectangle*>(child.get());
          ground && ground->size().width == width && ground->size().height < screen().h) {
        found.emplace_back(ground->stageBounds().top, ground->fill());
      }
      if (const auto* inner = dynamic_cast<const Group*>(child.get())) visit(*inner);
    }
  };
  visit(group);
  // Sorts by the top edge alone, so the colours need no ordering of their own.
  std::ranges::sort(found, {}, &std::pair<double, Color>::first);
  std::vector<Color> grounds;
  for (const auto& [top, fill] : found) grounds.push_back(fill);
  return grounds;
}

TEST_F(Console, TheFirstThirdAndEveryOtherOddRowLieOnALighterGround) {
  for (const char* line : {"one", "two", "three", "four", "five"}) console.addLog(line);
  settle();
  const Color lighter = white.withAlpha(0.1);
  EXPECT_THAT(rowGrounds(console, console.panelWidth()),
              ElementsAre(lighter, transparent, lighter, transparent, lighter));
}

TEST_F(Console, ShowAndHideSlideForTwoHundredMilliseconds) {
  const struct {
    // Showing ends at minus the panel width and hiding ends at 0.
    bool shows;
    double to;
  } slides[] = {{true, -console.panelWidth()}, {false, 0}};
  for (const auto& slide : slides) {
    SCOPED_TRACE(slide.shows ? "show" : "hide");
    // Read before the call, so that the check at 100ms can tell that the slide has begun.
    const double from = console.x();
    slide.shows ? console.show() : console.hide();
    stamp();
    until(100ms);
    EXPECT_GT(std::abs(console.x() - from), 0);
    EXPECT_GT(std::abs(console.x() - slide.to), 0);
    // The end is bracketed: not there at 180ms, there at 220ms, which leaves a margin of 20ms on
    // either side of 200ms for frames.
    until(180ms);
    EXPECT_NE(console.x(), slide.to);
    until(220ms);
    EXPECT_EQ(console.x(), slide.to);
  }
}

TEST_F(Console, AResetListStartsAgainAtTheTop) {
  for (int line = 0; line < 60; ++line) console.addLog("line " + std::to_string(line));
  settle();
  drag({100, 500}, {100, 100});
  settle();
  // Without this the test could pass on a list that had not scrolled at all.
  ASSERT_FALSE(sees("line 0"));
  tap(green());
  settle();
  console.addLog("fresh");
  settle();
  const auto fresh = find("fresh");
  ASSERT_TRUE(fresh);
  // The only row has to end within its own height from the top of the screen, so the old scroll
  // offset must have gone with the old lines.
  EXPECT_LT(fresh->bounds.bottom, console.rowHeight(0));
}

TEST_F(Console, RowsAreTenHigherThanTheirTextAndATapShowsTheWholeLine) {
  console.addLog("one line");
  console.addLog("first\nsecond");
  console.addLog("fixed", {.row_height = 30});
  settle();
  EXPECT_EQ(console.rowCount(), 3);
  // One line of text is 13 high, giving 13 + 10 = 23, and two lines give 26 + 10 = 36. A given row
  // height replaces the text's height but still gets the 10: 30 + 10 = 40.
  EXPECT_EQ(console.rowHeight(0), 23);
  EXPECT_EQ(console.rowHeight(1), 36);
  EXPECT_EQ(console.rowHeight(2), 40);

  tap("first\nsecond");
  EXPECT_EQ(alert(), "first\nsecond");
  tap("CLOSE");
  EXPECT_EQ(alert(), "");
}

TEST_F(Console, TheRedSquareTogglesTheWayItWasBuilt) {
  // A new console reports true before anything has moved it, so the first tap turns it to false
  // and ends at 0.
  EXPECT_TRUE(console.state());
  tap(red());
  settle();
  EXPECT_FALSE(console.state());
  EXPECT_EQ(console.x(), 0);

  tap(red());
  settle();
  EXPECT_TRUE(console.state());
  EXPECT_EQ(console.x(), -console.panelWidth());
  EXPECT_EQ(red().x, 25);
  tap(red());
  settle();
  EXPECT_EQ(console.x(), 0);
}

TEST_F(Console, TheGreenSquareClearsAndTheHandleStaysOnTheScreen) {
  console.addLog("kept?");
  settle();
  tap(green());
  settle();
  EXPECT_EQ(console.rowCount(), 0);
  EXPECT_FALSE(sees("kept?"));
  // A new console reports true, so the tap on the green square has changed the state as well as
  // emptied the list.
  EXPECT_FALSE(console.state());

  // The squares are looked up again for each drag because the previous one has moved the handle.
  drag(red(), red() + Point{0, 2000});
  settle();
  // The lowest handle position is 90 above the bottom edge. The green centre lies 70 below the
  // handle's top, which leaves it 20 inside the screen.
  EXPECT_EQ(console.handle().y(), screen().h - 90);
  drag(green(), green() + Point{0, -100});
  settle();
  EXPECT_EQ(console.handle().y(), screen().h - 190);
  // A drag that begins on a square moves the handle without counting as a tap, so neither the
  // state nor x changes.
  EXPECT_FALSE(console.state());
  drag(red(), red() + Point{0, -5000});
  settle();
  EXPECT_EQ(console.handle().y(), 0);
  EXPECT_EQ(console.x(), 0);
}

}  // namespace
}  // namespace rovido
