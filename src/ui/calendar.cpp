/*
 * Builds a date picker showing one month, in which a day can be pressed from tomorrow up to the
 * limit date. The arrows and move() change the year and month, chooseDay() changes the chosen
 * date, and each then calls drawMonth(), which throws away the old cells and draws header and days
 * again. Nothing is patched in place, so the drawing is always derived from year_, month_ and
 * options_.
 */
#include "ui/calendar.h"

#include <array>

#include "engine/text.h"
#include "platform/clock.h"
#include "ui/images.h"
#include "ui/style.h"
#include "ui/touch_manager.h"
#include "ui/ui.h"

namespace rovido {
namespace {

// Sunday comes first, to match both columnX() and the weekday numbers that drawMonth() gets from
// chrono.
constexpr std::array weekdays{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr int daysAWeek = weekdays.size();

double pickerWidth() { return screen().w * 0.9; }
double cellSide() { return pickerWidth() / daysAWeek; }
double yearBarHeight() { return 73_h; }
double gridTop() { return yearBarHeight() + 50_h; }

// Columns are counted from 0, which is Sunday.
double columnX(int column) { return (column + 0.5) * cellSide() - pickerWidth() / 2; }

Color columnColor(int column, Color weekday) {
  return column == 0 ? Color{1, 0.3, 0.3} : column == daysAWeek - 1 ? Color{0.3, 0.3, 1} : weekday;
}

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

// Adding months to January lets the calendar arithmetic carry the year: month 0 of 2027 becomes
// December 2026, and month 13 becomes January 2028.
std::chrono::year_month yearMonth(int year, int month) {
  return std::chrono::year(year) / std::chrono::January + std::chrono::months(month - 1);
}

}  // namespace

std::string dateText(Date date) {
  return std::to_string(date.year) + "/" + twoDigits(date.month) + "/" + twoDigits(date.day);
}

// bg_ starts with no size, as its height depends on the month; drawMonth() sets it. The arrows
// belong to the picker and not to monthGroup_, so they survive each redraw.
myCalendar::myCalendar(Group& parent, CalendarOptions options)
    : Group(parent), options_(std::move(options)), bg_(add<Rectangle>(Size{})), monthGroup_(add()) {
  const Date now = today();
  // Must be set before move() draws. An empty optional orders below every date, so without a limit
  // drawDay() would treat each day as past it.
  if (!options_.limit_date) options_.limit_date = Date{now.year + 2, now.month, now.day};
  bg_.place(Anchor::top, {}).swallowTouches();
  addArrow("common/btn_previous.png", Anchor::topLeft, [this] { goPreviousMonth(); });
  addArrow("common/btn_next.png", Anchor::topRight, [this] { goNextMonth(); });
  setAnchor(Anchor::center);
  // Year and month fall back separately: a default year alone opens that year at the current
  // month.
  move(options_.default_year.value_or(now.year), options_.default_month.value_or(now.month));
}

Date myCalendar::today() const {
  const DateTime now = Ui::of(*this).phone.clock.localTime();
  return {now.year, now.month, now.day};
}

void myCalendar::addArrow(const std::string& file, Point corner, Action action) {
  // With x counted from the middle, a corner.x of 0 gives minus half the width and 1 gives plus
  // half.
  auto& arrow = newImage(*this, G_IMG_DIR + file).place(corner, {(corner.x - 0.5) * pickerWidth(), 0});
  setDimmingAction(arrow, 0.5, std::move(action));
}

// Stores the carried result, not the arguments, so month_ stays within 1 to 12 and the arrows can
// simply pass month_ - 1 or month_ + 1.
void myCalendar::move(int year, int month) {
  const auto shown = yearMonth(year, month);
  year_ = static_cast<int>(shown.year());
  month_ = static_cast<int>(static_cast<unsigned>(shown.month()));
  drawMonth();
}

// Leaves the shown month as it is and does not run dayTouchCallBack; the press action in drawDay()
// does that itself.
void myCalendar::chooseDay(Date date) {
  options_.chosen = date;
  drawMonth();
}

void myCalendar::drawMonth() {
  const auto shown = yearMonth(year_, month_);
  const auto firstColumn = static_cast<int>(std::chrono::weekday(shown / 1).c_encoding());
  const auto days = static_cast<int>(static_cast<unsigned>((shown / std::chrono::last).day()));
  // A month of 31 days that starts on a Friday fills 5 + 31 = 36 cells and needs a sixth row.
  // Shorter ones keep five, even a February that would fit in four.
  const int rows = firstColumn + days > 5 * daysAWeek ? 6 : 5;

  monthGroup_.removeChildren();
  bg_.setSize({pickerWidth(), gridTop() + rows * cellSide() + 20_h});
  drawHeader();
  for (int day = 1; day <= days; ++day) {
    // If the 1st is a Wednesday (3), the 12th is cell 14, which is column 0 of row 2.
    const int cell = firstColumn + day - 1;
    drawDay({year_, month_, day}, cell % daysAWeek, cell / daysAWeek);
  }
}

void myCalendar::drawHeader() {
  auto& bar = monthGroup_.add<Rectangle>(Size{pickerWidth(), yearBarHeight()}, COLOR::PRIMARY_DEEP);
  bar.place(Anchor::top, {});
  monthGroup_
      .add<Text>(TextOptions{.text = std::to_string(year_) + " - " + twoDigits(month_), .fontSize = 18})
      .setY(bar.centerY());
  for (int column = 0; column < daysAWeek; ++column) {
    const Color color = columnColor(column, black.withAlpha(0.8));
    monthGroup_.add<Text>(TextOptions{.text = weekdays[column], .fontSize = 12, .color = color})
        .setPosition({columnX(column), (bar.bottom() + gridTop()) / 2});
  }
}

void myCalendar::drawDay(Date date, int column, int row) {
  Group& cell = monthGroup_.add();
  cell.setPosition({columnX(column), gridTop() + (row + 0.5) * cellSide()});
  auto& square = cell.add<Rectangle>(Size{cellSide(), cellSide()});
  auto& number = cell.add<Text>(TextOptions{.text = std::to_string(date.day), .fontSize = 12});
  // `picked` is fixed when the cell is drawn, so a new choice shows only after a redraw. With
  // nothing chosen the comparison is false.
  const auto showPressed = [&square, &number, column, picked = date == options_.chosen](bool pressed) {
    square.setFill(pressed || picked ? COLOR::PRIMARY_DEEP : white);
    number.setColor(pressed || picked ? white : columnColor(column, {0.3, 0.3, 0.3}));
  };
  // Gives the cell its first colours, and must come before the return below so that dimmed days
  // are painted too.
  showPressed(false);

  // Today is excluded and the limit included: on the 10th with a limit of the 20th, the 11th to
  // the 20th get a press action.
  if (date <= today() || date > options_.limit_date) {
    cell.setAlpha(0.3);
    return;
  }
  setPressAction(cell, showPressed, [this, date] {
    chooseDay(date);
    run(options_.dayTouchCallBack, date);
  });
}

}  // namespace rovido
