// Says what was going on when the process crashed or hung, so that it can be repeated.
#pragma once

#include <string_view>

namespace rovido::harness {

// One at a time.
class Watchdog {
 public:
  Watchdog();
  Watchdog(const Watchdog&) = delete;
  ~Watchdog();

  // Names what runs from now on. The process is aborted when a minute of real time passes without another.
  void watch(std::string_view what);
};

}  // namespace rovido::harness
