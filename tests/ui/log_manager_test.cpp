// The log console: its lines, its rows and its handle, as a user meets them.
#include "ui/log_manager.h"
#include "support/widget_test.h"

namespace rovido {
namespace {

TEST(LogText, TablesNestAndATableMetAgainIsNamedOnly) {
  auto place = std::make_shared<LogTable>(LogTable{{{"title", "Jongmyo"}, {"open", true}}});
  const auto root = std::make_shared<LogTable>(
      LogTable{{{"id", 12.5}, {"place", place}, {"again", place}, {"missing", LogValue{}}}});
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
}

class Console : public WidgetTest {
 protected:
  Point red() const { return {console.x() + console.panelWidth() + 25, console.handle().y() + 20}; }
  Point green() const { return red() + Point{0, 50}; }

  LogManager& console = ui().TempLayer.add<LogManager>();
};

TEST_F(Console, RowsAreTenHigherThanTheirTextAndATapShowsTheWholeLine) {
  console.addLog("one line");
  console.addLog("first\nsecond");
  console.addLog("fixed", {.row_height = 30});
  settle();
  EXPECT_EQ(console.rowCount(), 3);
  EXPECT_EQ(console.rowHeight(0), 23);
  EXPECT_EQ(console.rowHeight(1), 36);
  EXPECT_EQ(console.rowHeight(2), 40);

  tap("first\nsecond");
  EXPECT_EQ(alert(), "first\nsecond");
  tap("CLOSE");
  EXPECT_EQ(alert(), "");
}

TEST_F(Console, TheRedSquareTogglesTheWayItWasBuilt) {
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
  EXPECT_FALSE(console.state());

  drag(red(), red() + Point{0, 2000});
  settle();
  EXPECT_EQ(console.handle().y(), screen().h - 90);
  drag(green(), green() + Point{0, -100});
  settle();
  EXPECT_EQ(console.handle().y(), screen().h - 190);
  EXPECT_FALSE(console.state());
  drag(red(), red() + Point{0, -5000});
  settle();
  EXPECT_EQ(console.handle().y(), 0);
  EXPECT_EQ(console.x(), 0);
}

}  // namespace
}  // namespace rovido
