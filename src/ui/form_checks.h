// A form's checks, in the order in which the user hears of them.
#pragma once

#include <initializer_list>
#include <string_view>

#include "store/alerts.h"

namespace rovido {

struct Check {
  bool fails;
  std::string_view messageKey;
};

// Shows the alert of the first check that fails, and says whether none did.
inline bool passes(Alerts& alerts, std::initializer_list<Check> checks) {
  for (const Check& check : checks) {
    if (!check.fails) continue;
    alerts.show(check.messageKey);
    return false;
  }
  return true;
}

}  // namespace rovido
