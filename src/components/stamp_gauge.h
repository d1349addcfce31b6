// What the check-in gauge of a stamp tour says: where the user stands in the tour, and what a tap does.
#pragma once

#include <optional>
#include <string_view>

#include "api/stamp.h"

namespace rovido {

struct StampGauge {
  enum class State { giftDue, restart, done, runningGiftReached, running, notStarted };
  enum class Look { active, full, done };
  enum class Tap { none, gift, start };

  State state = State::notStarted;
  Look look = Look::full;
  double ratio = 1;                       // of the bar to its field, from 0 to 1
  std::optional<std::string_view> label;  // a message key
  bool showsCounter = false;
  Tap tap = Tap::none;
  Id gift_id;  // of the reached tier; a gift is asked for only with one
  int count = 0;
  int total = 0;
};

// The tier whose count is the largest from 1 to the stamps earned, the first of equal counts; empty for none.
Id reachedGift(const StampInfo& tour);

StampGauge stampGauge(const StampInfo& tour);

}  // namespace rovido
