// The drawn fields, the date picker and the two text boxes. Today is Friday, 15 May 2026.
#include "support/widget_test.h"
#include "ui/drawn_fields.h"
#include "ui/native_displays.h"
#include "ui/text_box.h"

namespace rovido {
namespace {

class Fields : public WidgetTest {
 protected:
  TextBox& addTextBox(TextBoxOptions options) {
    options.size = {240, 80};
    auto& box = newTextBox(page(), options);
    box.setPosition(middle);
    return box;
  }
};

TEST_F(Fields, OnlyTheReturnKeyStoresWhatWasTyped) {
  auto& field = newFakeTextField(page(), {.placeholder = "Name"});
  field.setPosition(middle);
  press("Name");
  type(" 김하늘 ");
  submit();
  settle();
  EXPECT_EQ(field.getText(), "김하늘");
  EXPECT_FALSE(sees("Name"));

  // Leaving by a touch outside or by the back key must drop "Jun", keep the stored name and clear
  // the input away.
  for (const Action& dismiss : std::vector<Action>{[&] { tap(corner); }, [&] { page().stack().back(); }}) {
    press("김하늘");
    type("Jun");
    dismiss();
    settle();
    EXPECT_EQ(field.getText(), "김하늘");
    EXPECT_EQ(page().backActionCount(), 0);
    EXPECT_THAT(ui().InputLayer.children(), IsEmpty());
  }

  // The input opens empty, so a return without typing clears the field and brings the placeholder
  // back.
  press("김하늘");
  submit();
  settle();
  EXPECT_THAT(texts(), ElementsAre("Name"));
}

TEST_F(Fields, ADateIsPickedBetweenTomorrowAndTheLimit) {
  const auto noteDate = [&](Date date) { log.push_back(dateText(date)); };
  auto& field = newCalendarTextField(
      page(),
      {.placeholder = "Check-in", .calendarCallBack = noteDate, .calendarLimitDate = Date{2026, 6, 7}});
  field.setPosition(middle);
  press("Check-in");
  // Today cannot be picked, so the picker stays open for the next press.
  press("15");
  press("btn_next.png");
  // One day past the limit and refused; the limit itself, the 7th, is allowed.
  press("8");
  EXPECT_TRUE(sees("2026 - 06"));
  press("7");
  EXPECT_THAT(texts(), ElementsAre("2026/06/07"));
  EXPECT_EQ(field.getDate(), (Date{2026, 6, 7}));

  press("2026/06/07");
  // The picker opens again on the current month, not on June, and 16 May is tomorrow, the earliest
  // day allowed.
  press("16");
  EXPECT_THAT(log, ElementsAre("2026/06/07", "2026/05/16"));
  EXPECT_EQ(page().backActionCount(), 0);
  field.reset();
  EXPECT_FALSE(field.getDate());
  EXPECT_TRUE(sees("Check-in"));
}

TEST_F(Fields, ThePickerKnowsItsMonths) {
  auto& picker = page().add<myCalendar>(
      CalendarOptions{.dayTouchCallBack = [&](Date date) { log.push_back(dateText(date)); }});
  picker.setPosition(middle);
  // 1 May 2026 is a Friday and weeks start on Sunday, so the 31st falls into a sixth row.
  const double sixRows = picker.height();  // the 31st is a Sunday
  EXPECT_NEAR(find("31")->bounds.center().x, find("SUN")->bounds.center().x, 0.01);
  picker.move(2026, 2);
  // February 2026 has 28 days from a Sunday on and would fit into four rows, yet the height
  // shrinks by just one cell, to five rows.
  EXPECT_NEAR(picker.height(), sixRows - picker.width() / 7, 0.01);
  EXPECT_FALSE(sees("29"));

  picker.move(2028, 1);
  picker.goPreviousMonth();
  EXPECT_TRUE(sees("2027 - 12"));
  picker.goNextMonth();
  picker.goNextMonth();
  tap("29");
  picker.move(2028, 5);
  // Two years and a day from today, and refused; the 15th is the last day accepted when no limit
  // is given.
  tap("16");
  tap("15");
  EXPECT_THAT(log, ElementsAre("2028/02/29", "2028/05/15"));
}

TEST_F(Fields, APickedDayStaysPickedWhenAPressSlidesOffAnyDay) {
  auto& picker = page().add<myCalendar>(CalendarOptions{});
  picker.setPosition(middle);
  const auto look = [&](const std::string& day) {
    const Point at = find(day)->bounds.center();
    // The cell's group has its background as the first child and its text as the last, and both
    // casts rely on that order.
    const auto& cell = *ui().listenersAt(at).front()->asGroup();
    return std::pair{dynamic_cast<const Rectangle&>(*cell.children().front()).fill(),
                     dynamic_cast<const Text&>(*cell.children().back()).color()};
  };
  const std::pair picked{COLOR::PRIMARY_DEEP, white};
  const std::pair sunday{white, Color{1, 0.3, 0.3}};
  tap("17");
  // Both are Sundays. The 24th looks picked while held, then must return to its Sunday colours and
  // leave the 17th picked.
  for (const char* day : {"17", "24"}) {
    const Point at = find(day)->bounds.center();
    touch(TouchPhase::began, at);
    EXPECT_EQ(look(day), picked) << day;
    touch(TouchPhase::moved, at + Point{0, 40});
    touch(TouchPhase::ended, at + Point{0, 40});
    EXPECT_EQ(look("17"), picked) << day;
  }
  EXPECT_EQ(look("24"), sunday);
  EXPECT_EQ(picker.getDate(), (Date{2026, 5, 17}));
}

TEST_F(Fields, TheEditorStoresOnWriteAndDropsOnClose) {
  auto& box =
      addTextBox({.placeholder = "Review", .showCallBack = note("show"), .hideCallBack = note("hide")});
  press("Review");
  type(" Lovely \n");
  press("btn_write_a.png");
  EXPECT_EQ(box.getText(), "Lovely");

  for (const Action& close :
       std::vector<Action>{[&] { tap("btn_close_a.png"); }, [&] { page().stack().back(); }}) {
    // The editor opens with the stored text, unlike the drawn field, so " view" is added to it;
    // both ways out drop the addition.
    press("Lovely");
    type(" view");
    EXPECT_TRUE(sees("Lovely view"));
    close();
    settle();
    EXPECT_THAT(texts(), ElementsAre("Lovely"));
    EXPECT_EQ(page().backActionCount(), 0);
  }
  EXPECT_THAT(log, ElementsAre("show", "hide", "show", "hide", "show", "hide"));
}

TEST_F(Fields, ATemplateThatWasNotFilledInReadsAsEmpty) {
  auto& box = addTextBox({.placeholder = "Size: ", .is_format_input = true});
  // The editor begins with the template. Written back unchanged it counts as no text; with M typed
  // after it the box reads "Size: M".
  press("Size: ");
  press("btn_write_a.png");
  EXPECT_EQ(box.getText(), "");
  press("Size:");
  type("M");
  press("btn_write_a.png");
  EXPECT_EQ(box.getText(), "Size: M");
}

TEST_F(Fields, ADragScrollsThePreviewAndTheEditorGoesWithItsBox) {
  auto& box = addTextBox({.showCallBack = note("show")});
  box.setText("1\n2\n3\n4\n5\n6\n7\n8");
  // The drag must scroll the eight lines without counting as a tap, which would open the editor
  // and log "show".
  stroke(middle, {{0, -6}, {0, -30}});
  EXPECT_THAT(log, IsEmpty());
  tap(middle);
  settle();
  EXPECT_TRUE(sees("btn_write_a.png"));
  // The editor is still open here and must vanish with its box, back-key action included.
  box.remove();
  settle();
  EXPECT_THAT(seen(), IsEmpty());
  EXPECT_EQ(page().backActionCount(), 0);
}

TEST_F(Fields, TheInlineBoxStaysHiddenUntilItIsShown) {
  auto& box = getTextField(page(), {.size = {200, 80},
                                    .placeholder = "Comment",
                                    .focusCallback = note("focus"),
                                    .unFocusCallback = note("unfocus")});
  box.setPosition(middle);
  // Showing the page's native displays does not reveal a box for which show() has not been called.
  EXPECT_TRUE(page().allNativeDisplayShow());
  frame();
  EXPECT_FALSE(sees("Comment"));
  box.show();
  frame();
  EXPECT_TRUE(sees("Comment"));
  EXPECT_THAT(log, IsEmpty());
  // Plain show() left the focus alone; with true the box takes it.
  box.show(true);
  EXPECT_EQ(box.state(), InlineTextBox::State::focus);
  type(" as typed ");
  box.hide();
  EXPECT_EQ(box.state(), InlineTextBox::State::unfocus);
  // Kept with its spaces, whereas the drawn field and the editor trim theirs.
  EXPECT_EQ(box.getText(), " as typed ");
  EXPECT_THAT(log, ElementsAre("focus", "unfocus"));
}

}  // namespace
}  // namespace rovido
