// A diagnostic that nothing in the app calls: it tells the app URL among the launch arguments.
#pragma once

#include "platform/system.h"

namespace rovido {

// Prints the launch's app URL, as one line on the console.
void hierarchy(const SystemEvent& launchArgs);

}  // namespace rovido
