// Colours, with components from 0 to 1.
#pragma once

namespace rovido {

// The defaults make an opaque white, and equality compares all four components, so transparent and
// black.withAlpha(0) are different colours.
struct Color {
  double red = 1;
  double green = 1;
  double blue = 1;
  double alpha = 1;

  constexpr Color withAlpha(double value) const { return {red, green, blue, value}; }
  friend bool operator==(const Color&, const Color&) = default;
};

// Dividing by 255.0 avoids integer division: rgb(51, 0, 255) gives 0.2, 0 and 1.
constexpr Color rgb(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0}; }
constexpr Color grey(int level) { return rgb(level, level, level); }

inline constexpr Color white = grey(255);
inline constexpr Color black = grey(0);
inline constexpr Color transparent = white.withAlpha(0);

}  // namespace rovido
