// A clock that moves only when it is told to.
#pragma once

#include <ctime>

#include "platform/clock.h"

namespace rovido::harness {

class VirtualClock final : public Clock {
 public:
  static constexpr int64_t launchTime = 1'778'814'000;  // 15 May 2026, noon in Seoul

  void advance(Millis by) { now_ += by; }

  Millis now() const override { return now_; }
  int64_t secondsSinceEpoch() const override { return launchTime + now_ / 1s; }
  DateTime localTime() const override {
    const std::time_t inSeoul = secondsSinceEpoch() + 9h / 1s;
    std::tm t{};
    gmtime_r(&inSeoul, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
  }

 private:
  Millis now_{0};
};

}  // namespace rovido::harness
