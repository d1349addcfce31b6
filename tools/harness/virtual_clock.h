// A clock that moves only when it is told to.
#pragma once

#include <ctime>

#include "platform/clock.h"

namespace rovido::harness {

class VirtualClock final : public Clock {
 public:
  static constexpr int64_t launchTime = 1'778'814'000;  // 15 May 2026, noon in Seoul

  // Seconds since the epoch at noon in Seoul on the day of `date`, whose time is not read.
  static int64_t noonInSeoul(const DateTime& date) {
    std::tm t{.tm_hour = 12 - 9, .tm_mday = date.day, .tm_mon = date.month - 1, .tm_year = date.year - 1900};
    return timegm(&t);
  }

  explicit VirtualClock(int64_t launch = launchTime) : launch_(launch) {}

  void advance(Millis by) { now_ += by; }

  Millis now() const override { return now_; }
  int64_t secondsSinceEpoch() const override { return launch_ + now_ / 1s; }
  DateTime localTime() const override {
    const std::time_t inSeoul = secondsSinceEpoch() + 9h / 1s;
    std::tm t{};
    gmtime_r(&inSeoul, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
  }

 private:
  int64_t launch_;
  Millis now_{0};
};

}  // namespace rovido::harness
