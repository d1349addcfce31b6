// What the monkey can do to a phone.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "harness/dice.h"
#include "harness/driver.h"

namespace rovido::harness {

// What the monkey has been shown, which draws its hands to what it has not: a user looks around a new screen
// first, and tries what is there that has not been tried.
struct Visits {
  std::map<std::string, int> screens;                   // the events on each
  std::set<std::pair<std::string, std::string>> tried;  // a screen, and what was tapped on it
  int photos = 0;                                       // chosen from the library or the camera
};

struct MonkeyEvent {
  std::string_view name;
  size_t weight;  // how often it comes, against the others
  void (*act)(Driver&, Dice&, Visits&);
};

// By its weight, unless the phone shows something that wants an answer first.
const MonkeyEvent& nextEvent(const Driver& driver, Dice& dice, const Visits& visits);

// As the screens do it, but from wherever the app is, unless that is busy. The member is the sample server's.
void signInAsMember(Driver& driver);
void logOut(Driver& driver);
// Frames of a slow phone, which bring the app as far as thrice as many would.
void passSlowly(Driver& driver, Millis time);

}  // namespace rovido::harness
