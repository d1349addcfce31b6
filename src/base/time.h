// Durations, and the date on the phone's calendar.
#pragma once

#include <chrono>

namespace rovido {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

struct DateTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int min = 0;
  int sec = 0;
};

}  // namespace rovido
