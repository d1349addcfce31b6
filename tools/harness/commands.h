// The driver's command language: one command a line.
#pragma once

#include <string>

#include "harness/driver.h"

namespace rovido::harness {

// Returns what the command prints. Empty lines, and lines that begin with #, do nothing.
std::string runCommand(Driver& driver, const std::string& line);
std::string commandHelp();

}  // namespace rovido::harness
