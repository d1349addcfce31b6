// A user without a plan, on a network without mercy. The same seed on the same phone gives the same run.
#pragma once

#include <cstdint>
#include <string>

#include "harness/driver.h"

namespace rovido::harness {

struct MonkeyOptions {
  uint64_t seed = 1;
  int count = 1000;      // of events
  bool member = false;   // begins as the sample server's member, and keeps coming back to her
  bool hostile = false;  // the server also spoils answers and pictures
};

// Works a started app, and launches it again whenever it ends. Returns a report of the screens it reached.
// The first broken invariant throws a DriverError with the seed and the step; a crash or a hang prints them.
std::string runMonkey(Driver& driver, const MonkeyOptions& options);

}  // namespace rovido::harness
