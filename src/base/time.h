// Durations, and the date on the phone's calendar.
#pragma once

#include <chrono>
#include <compare>

namespace rovido {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

// A day on the calendar, compared by year, then month, then day.
struct Date {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;

  friend auto operator<=>(const Date&, const Date&) = default;
};

struct DateTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int min = 0;
  int sec = 0;
};

}  // namespace rovido
