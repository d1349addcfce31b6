// Dumps a value to the console, for diagnostics.
#pragma once

#include <string>

#include "base/json.h"

namespace rovido {

// A nested listing of keys and values, a line each. Items are counted from 1.
std::string listing(const Json& value);
// The listing and an empty line.
void pprint(const Json& value);

}  // namespace rovido
