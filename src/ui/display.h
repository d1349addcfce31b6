// Shorthands for drawing, and rounding to a number of decimals. Bad input throws std::invalid_argument.
#pragma once

#include <string_view>
#include <vector>

#include "engine/shapes.h"

namespace rovido {
namespace Display {

struct RectOptions {
  Size size;
  Color paint = white;
  double alpha = 1;
};
Rectangle& rect(Group& parent, const RectOptions& options = {});

struct LineOptions {
  std::vector<Point> point;  // at least two
  Color color = white;
  double stroke = 1;
};
Line& line(Group& parent, const LineOptions& options);

// Each from 0 to 255.
Color color(int red, int green, int blue);
// "black" in any case, or "#" or "0x" and six hex digits; three stand for the six that double them.
Color color(std::string_view text);

enum class Type { NONE, DISPLAY, GROUP, NATIVE };
// NONE for what has been removed.
Type type(const DisplayObject& object);

// Moves the objects into a new group.
Group& group(Group& parent, const std::vector<DisplayObject*>& child);

}  // namespace Display

namespace math {

// Halves round upwards.
double round(double value, int decimals = 0);
double ceil(double value, int decimals = 0);
double floor(double value, int decimals = 0);

}  // namespace math
}  // namespace rovido
