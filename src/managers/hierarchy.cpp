/*
 * Prints the URL carried by the given event, whatever its type.
 */
#include "managers/hierarchy.h"

#include "base/text.h"

namespace rovido {

void hierarchy(const SystemEvent& launchArgs) { printLine(launchArgs.url); }

}  // namespace rovido
