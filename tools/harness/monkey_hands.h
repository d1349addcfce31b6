// What the monkey can do to a phone.
#pragma once

#include <string_view>

#include "harness/dice.h"
#include "harness/driver.h"

namespace rovido::harness {

struct MonkeyEvent {
  std::string_view name;
  size_t weight;  // how often it comes, against the others
  void (*act)(Driver&, Dice&);
};

// By its weight, unless the phone shows something that wants an answer first.
const MonkeyEvent& nextEvent(const Driver& driver, Dice& dice);

// As the screens do it, but from wherever the app is, unless that is busy. The member is the sample server's.
void signInAsMember(Driver& driver);
void logOut(Driver& driver);
// Frames of a slow phone, which bring the app as far as thrice as many would.
void passSlowly(Driver& driver, Millis time);

}  // namespace rovido::harness
