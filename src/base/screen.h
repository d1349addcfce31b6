// The screen's size in content units, and design units: lengths on the 640 x 1136 canvas that the screens
// were drawn on. The size is fixed at start; it is the one thing in the app that is not handed over.
#pragma once

#include "base/geometry.h"

namespace rovido {

inline constexpr double DESIGN_WIDTH = 640;
inline constexpr double DESIGN_HEIGHT = 1136;

struct ScreenMetrics {
  static ScreenMetrics forPixels(Size pixels);

  Size size() const { return {w, h}; }
  Point center() const { return {centerX, centerY}; }

  double w, h;              // the content
  double actualW, actualH;  // the whole screen; the content lies at its top left
  double oriX, oriY;
  double centerX, centerY;
  double offsetH;  // content units to a design pixel of a picture
};

const ScreenMetrics& screen();
// Called once, before the first screen is built.
void fixScreenSize(Size pixels);

enum class Axis { w, h };

double CVT(Axis axis, double designUnits);

inline double operator""_w(unsigned long long units) { return CVT(Axis::w, static_cast<double>(units)); }
inline double operator""_h(unsigned long long units) { return CVT(Axis::h, static_cast<double>(units)); }

}  // namespace rovido
