// The month-grid date picker.
#pragma once

#include <string>

#include "base/time.h"
#include "engine/shapes.h"

namespace rovido {

// "2027/03/07"
std::string dateText(Date date);

struct CalendarOptions {
  std::optional<Date> limit_date;   // the last day that can be picked; two years from today
  std::optional<int> default_year;  // the month shown first; the current one
  std::optional<int> default_month;
  std::optional<Date> chosen;
  std::function<void(Date)> dayTouchCallBack;
};

// Days from tomorrow on can be picked. Anchored at its centre.
class myCalendar final : public Group {
 public:
  myCalendar(Group& parent, CalendarOptions options);

  // A month beyond 1 to 12 runs on into the neighbouring years.
  void move(int year, int month);
  void goPreviousMonth() { move(year_, month_ - 1); }
  void goNextMonth() { move(year_, month_ + 1); }
  void chooseDay(Date date);
  // The picked day; none until a day has been picked or chosen.
  std::optional<Date> getDate() const { return options_.chosen; }

 private:
  Date today() const;
  void addArrow(const std::string& file, Point corner, Action action);
  void drawMonth();
  void drawHeader();
  void drawDay(Date date, int column, int row);

  CalendarOptions options_;
  int year_;
  int month_;
  Rectangle& bg_;
  Group& monthGroup_;
};

}  // namespace rovido
