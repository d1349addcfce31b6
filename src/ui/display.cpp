/*
 * Wraps the creation of shapes and groups, parses and checks colours, classifies objects, and
 * rounds to decimals. The colour functions check their input before they build anything, and both
 * end in rgb(). In the rounding part ceil() rests on floor(), which in turn rests on round().
 */
#include "ui/display.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/native_views.h"

namespace rovido {
namespace {

constexpr const char* badColor = "Not correct data.";

// A single digit is doubled by multiplying by 0x11: "8" gives 0x88, or 136. Parsing has to reach
// the end of the text, so "1g" throws although it starts with a valid digit.
int hexChannel(std::string_view digits) {
  unsigned value = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) throw std::invalid_argument(badColor);
  return static_cast<int>(digits.size() == 1 ? value * 0x11 : value);
}

}  // namespace

Rectangle& Display::rect(Group& parent, const RectOptions& options) {
  auto& rectangle = parent.add<Rectangle>(options.size, options.paint);
  rectangle.setAlpha(options.alpha);
  return rectangle;
}

Line& Display::line(Group& parent, const LineOptions& options) {
  if (options.point.size() < 2) throw std::invalid_argument("A minimum of 2 point is required.");
  return parent.add<Line>(options.point, options.color, options.stroke);
}

Color Display::color(int red, int green, int blue) {
  // Checking the smallest and the largest covers all three channels.
  const auto [least, most] = std::minmax({red, green, blue});
  if (least < 0 || most > 255) throw std::invalid_argument(badColor);
  return rgb(red, green, blue);
}

Color Display::color(std::string_view text) {
  if (toLower(text) == "black") return black;
  // The prefix is required and "0x" must be in lower case; "black" is the one name that is
  // accepted.
  const size_t prefix = text.starts_with('#') ? 1 : text.starts_with("0x") ? 2 : 0;
  const std::string_view digits = text.substr(prefix);
  if (prefix == 0 || (digits.size() != 3 && digits.size() != 6)) throw std::invalid_argument(badColor);
  // One or two digits a channel: "#1af" is cut into "1", "a" and "f", which become 0x11, 0xaa and
  // 0xff.
  const size_t length = digits.size() / 3;
  const auto channel = [&](size_t index) { return hexChannel(digits.substr(index * length, length)); };
  return rgb(channel(0), channel(1), channel(2));
}

// The order matters: a removed object is NONE whatever its class, and a native view is reported as
// NATIVE before the test for a group.
Display::Type Display::type(const DisplayObject& object) {
  if (!object.alive()) return Type::NONE;
  if (dynamic_cast<const NativeView*>(&object)) return Type::NATIVE;
  return dynamic_cast<const Group*>(&object) ? Type::GROUP : Type::DISPLAY;
}

Group& Display::group(Group& parent, const std::vector<DisplayObject*>& child) {
  Group& holder = parent.add();
  // Moves them in list order; no pointer may be null.
  for (DisplayObject* object : child) object->moveTo(holder);
  return holder;
}

double math::round(double value, int decimals) { return math_round(value, decimals); }

// Mirrors floor() around zero: 1.21 to one decimal floors -1.21 to -1.3 and returns 1.3.
double math::ceil(double value, int decimals) { return -floor(-value, decimals); }

double math::floor(double value, int decimals) {
  // 0.29 * 100 is a hair under 29, so a value that has no more decimals is not multiplied out.
  if (round(value, decimals) == value) return value;
  // Only values with more decimals get here: 0.297 to two decimals becomes 29.7, then 29, then
  // 0.29.
  const double unit = std::pow(10.0, decimals);
  return std::floor(value * unit) / unit;
}

}  // namespace rovido
