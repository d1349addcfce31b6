// Numbers as texts and back, rounding, and distances on the globe.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rovido {

// The shortest decimal form with at most 14 significant digits; a whole number has no decimal point.
std::string toText(double number);
// A finite decimal number, with white space allowed around it.
std::optional<double> toNumber(std::string_view text);

// Halves round upwards: 2.5 gives 3, -2.5 gives -2.
double math_round(double value, int digits = 0);

struct Position {
  double lat = 0;  // degrees
  double lon = 0;

  friend bool operator==(Position, Position) = default;
};

// The great-circle distance in kilometres.
double getDistanceBetween(Position from, Position to);

}  // namespace rovido
