// The older booking form on its own screen: two date rows that pick up to the given last day, a button
// that does nothing yet, and the close button, which closes the form alone.
#include "components/older_booking_form.h"
#include "harness/headless_phone.h"
#include "routes/older.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

class OlderBookingForm : public testing::Test {
 protected:
  void openForm() {
    app.launch();
    // The form takes its last selectable day from the screen's parameters, here 20 December 2026.
    app.openScreen(
        "popup.pop_sale_necessary",
        Json::object({{"booking_limit_date", Json::object({{"year", 2026}, {"month", 12}, {"day", 20}})}}));
    app.rest();
    ASSERT_EQ(app.topScreen(), "popup.pop_sale_necessary");
    // Requests made while the app was starting and the screen opening are dropped, so a later look
    // at the log shows only what the form itself sends.
    app.network().clearLog();
  }
  // The rows' texts, top to bottom.
  std::vector<std::string> rows() const {
    // Each text is paired with its top edge, because the order in which things are seen need not
    // be their order on the screen.
    std::vector<std::pair<double, std::string>> found;
    for (const auto& seen : app.seen()) {
      // A row shows either the placeholder or a date, and dates are recognized by the year, so
      // tests here must stay within 2026.
      const bool isDate = seen.label == "YYYY/MM/DD" || seen.label.starts_with("2026/");
      if (isDate) found.emplace_back(seen.bounds.top, seen.label);
    }
    std::ranges::sort(found);
    std::vector<std::string> texts;
    for (const auto& [top, text] : found) texts.push_back(text);
    return texts;
  }
  // Opens the picker of the given row, counted from zero at the top, and presses a day by its
  // number.
  void pick(size_t row, const std::string& day) {
    std::vector<std::pair<double, Point>> boxes;
    for (const auto& seen : app.seen()) {
      if (seen.label == "YYYY/MM/DD" || seen.label.starts_with("2026/"))
        boxes.emplace_back(seen.bounds.top, seen.bounds.center());
    }
    // Sorts by the top edge alone, so the points need no ordering of their own.
    std::ranges::sort(boxes, {}, &std::pair<double, Point>::first);
    // A failed assertion leaves only this helper, not the test that called it; it is here to keep
    // the index below in range.
    ASSERT_LT(row, boxes.size());
    app.tap(boxes[row].second);
    app.rest();
    app.press(day);
  }
  bool formIsOpen() const { return app.sees("이용 날짜"); }

  // The clock is fixed on 1 December, which puts the days the tests pick in the month of the last
  // allowed day.
  TestApp app{{.locale = "en", .date = DateTime{2026, 12, 1, 12, 0, 0}}};
};

TEST_F(OlderBookingForm, EachRowTakesItsOwnDayUpToTheLastOne) {
  openForm();
  EXPECT_TRUE(app.sees(app.message("required_input")));
  EXPECT_TRUE(app.sees("입실날짜"));
  EXPECT_TRUE(app.sees("퇴실날짜"));
  EXPECT_EQ(rows(), (std::vector<std::string>{"YYYY/MM/DD", "YYYY/MM/DD"}));

  pick(0, "15");
  EXPECT_EQ(rows(), (std::vector<std::string>{"2026/12/15", "YYYY/MM/DD"}));
  // The rows show whole dates, so a bare "16" could only be a day in an open calendar.
  EXPECT_FALSE(app.sees("16")) << "the picker has gone";
  // A row that already has a date can be opened again, and the new day replaces the old.
  pick(0, "8");
  EXPECT_EQ(rows(), (std::vector<std::string>{"2026/12/08", "YYYY/MM/DD"}));

  // Past the last day nothing can be picked; the two days are not compared.
  pick(1, "25");
  // The 25th lies after the 20th, so the press does nothing and the calendar is still open.
  EXPECT_TRUE(app.sees("24")) << "the picker stays";
  // Pressed in that same open calendar. The 3rd is accepted although the first row holds the 8th.
  app.press("3");
  EXPECT_EQ(rows(), (std::vector<std::string>{"2026/12/08", "2026/12/03"}));

  app.press(app.message("next_step"));
  EXPECT_TRUE(formIsOpen());
  // The log was cleared on opening, so an empty one proves that the button sent nothing.
  EXPECT_TRUE(app.network().log().empty());
}

TEST_F(OlderBookingForm, TheCloseButtonClosesTheFormAndLeavesTheScreen) {
  openForm();
  app.press("btn_close_a.png");
  EXPECT_FALSE(formIsOpen());
  // Only the form has closed; the screen that carried it is still on top.
  EXPECT_EQ(app.topScreen(), "popup.pop_sale_necessary");
  // Its screen's own back arrow is there again.
  app.press("btn_back_black_a.png");
  EXPECT_NE(app.topScreen(), "popup.pop_sale_necessary");
}

TEST_F(OlderBookingForm, GoesWithItsScreen) {
  openForm();
  app.pressBack();
  EXPECT_NE(app.topScreen(), "popup.pop_sale_necessary");
  EXPECT_FALSE(formIsOpen());
}

TEST(OlderBookingFormLeader, HasFourNativeFieldsInBold) {
  TestApp app;
  SceneObject& screen = launchOnBlankScreen(app);
  addLeaderSection(screen, 100);
  app.rest();
  EXPECT_TRUE(app.sees("대표 사용자"));
  for (const char* label : {"이름", "생년월일", "연락처", "이용 인원수"})
    EXPECT_TRUE(app.sees(label)) << label;
  std::vector<std::pair<std::string, InputType>> fields;
  // Native input fields are widgets of the phone, laid over the drawn screen, so they are read
  // from there with their options.
  for (const auto* field : app.phone().widgets.visibleWidgets()) {
    EXPECT_EQ(field->options.font.face, FONT::BOLD);
    fields.emplace_back(field->options.placeholder, field->options.inputType);
  }
  EXPECT_EQ(fields, (std::vector<std::pair<std::string, InputType>>{
                        {"사용자의 실명을 입력해주세요", InputType::standard},
                        {"예) 800722", InputType::number},
                        {"예) 000-0000-0000", InputType::phone},
                        {"예) 5명", InputType::standard}}));
}

}  // namespace
}  // namespace rovido
