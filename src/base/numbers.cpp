/*
 * Converts numbers to and from text without regard to the locale, rounds them, and measures
 * distances by the haversine formula.
 */
#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "base/text.h"

namespace rovido {

std::string toText(double number) {
  if (number == 0) return "0";  // never "-0"
  char digits[32];
  // Fourteen digits hide binary rounding noise: 0.1 + 0.2 gives "0.3".
  return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::general, 14).ptr};
}

std::optional<double> toNumber(std::string_view text) {
  const std::string digits = trim(text);
  const char* end = digits.data() + digits.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // The whole text must be used up, so "12px" gives nothing; from_chars also accepts "inf" and
  // "nan", hence the last check.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

double math_round(double value, int digits) {
  const double unit = std::pow(10.0, digits);
  // For 1.25 and one digit: 12.5 + 0.5 is 13, giving 1.3.
  return std::floor(value * unit + 0.5) / unit;
}

double getDistanceBetween(Position from, Position to) {
  constexpr double earthRadiusKm = 6367;
  constexpr double radians = std::numbers::pi / 180;
  const double a = std::sin(radians * (from.lat - to.lat) / 2);
  const double b = std::sin(radians * (from.lon - to.lon) / 2);
  const double haversine = a * a + std::cos(radians * from.lat) * std::cos(radians * to.lat) * b * b;
  // Rounding can push the value just above 1 for opposite points, where asin would give NaN.
  return earthRadiusKm * 2 * std::asin(std::sqrt(std::clamp(haversine, 0.0, 1.0)));
}

}  // namespace rovido
