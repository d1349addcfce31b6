/*
 * Keeps the one shared set of screen measures and converts design lengths with it; lengths
 * converted before fixScreenSize() runs keep their old values.
 */
#include "base/screen.h"

#include <cmath>

namespace rovido {
namespace {

ScreenMetrics& metrics() {
  // Until the size is fixed, the design canvas stands in: 320 x 568 units.
  static ScreenMetrics fixed = ScreenMetrics::forPixels({DESIGN_WIDTH, DESIGN_HEIGHT});
  return fixed;
}

}  // namespace

ScreenMetrics ScreenMetrics::forPixels(Size pixels) {
  const double ratio = pixels.height / pixels.width;
  // A 768 x 1024 screen has ratio 1.33, giving 426 x 568.
  const double w = ratio > 1.5 ? 320 : std::ceil(568 * pixels.width / pixels.height);
  const double h = ratio < 1.5 ? 568 : std::ceil(320 * pixels.height / pixels.width);
  // The smaller scale makes the rounded-up content fit both ways.
  const double pixelsPerUnit = std::min(pixels.width / w, pixels.height / h);
  return {.w = w,
          .h = h,
          .actualW = pixels.width / pixelsPerUnit,
          .actualH = pixels.height / pixelsPerUnit,
          .oriX = 0,
          .oriY = 0,
          .centerX = w / 2,
          .centerY = h / 2,
          .offsetH = h / DESIGN_HEIGHT};
}

const ScreenMetrics& screen() { return metrics(); }

void fixScreenSize(Size pixels) { metrics() = ScreenMetrics::forPixels(pixels); }

double CVT(Axis axis, double designUnits) {
  return axis == Axis::w ? screen().w * designUnits / DESIGN_WIDTH : screen().h * designUnits / DESIGN_HEIGHT;
}

}  // namespace rovido
