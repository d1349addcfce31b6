/*
 * Fixes the numeric conventions that texts and layout rely on: how numbers are written and
 * rounded, how distances are measured, how the content size follows from the pixels, and how
 * transforms combine. The expected values are worked out by hand, so a change of convention shows
 * up as a different number.
 */
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "base/screen.h"

namespace rovido {
namespace {

// The limit counts significant digits, so three before the point leave eleven behind it. It hides
// the rounding error of 0.1 + 0.2, and negative zero loses its sign.
TEST(Numbers, AreWrittenWithAtMostFourteenDigits) {
  const std::pair<double, const char*> cases[] = {{15, "15"},
                                                  {-0.0, "0"},
                                                  {0.1 + 0.2, "0.3"},
                                                  {126.97796919876543, "126.97796919877"},
                                                  {1e13, "10000000000000"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(toText(number), text);
}

TEST(Numbers, HalvesRoundUpwards) {
  EXPECT_EQ(math_round(2.5), 3);
  // A half goes towards positive infinity, whereas std::round would give -3.
  EXPECT_EQ(math_round(-2.5), -2);
  EXPECT_EQ(toText(math_round(1.25, 1)), "1.3");
}

TEST(Numbers, DistancesFollowTheGreatCircle) {
  const Position seoul{37.5665, 126.978}, busan{35.1796, 129.0756};
  EXPECT_NEAR(getDistanceBetween(seoul, busan), 324.9, 0.1);
  EXPECT_EQ(getDistanceBetween(seoul, seoul), 0);
  // The opposite point of the globe is the greatest possible distance, half the circumference: pi
  // times about 6367 km.
  EXPECT_NEAR(getDistanceBetween(seoul, {-seoul.lat, seoul.lon - 180}), 20002.5, 0.1);
}

// For 1080 by 2160 the width allows a scale of 3.375 and the height about 3.8. The smaller one is
// used, giving 320 by 640. Fractions round up: 1334 * 320 / 750 is 569.2 and becomes 570.
TEST(ScreenMetrics, TheContentGrowsAlongTheSideThatHasRoom) {
  const std::pair<Size, Size> cases[] = {{{640, 1136}, {320, 568}},
                                         {{1080, 2160}, {320, 640}},
                                         {{768, 1024}, {426, 568}},
                                         {{640, 960}, {379, 480}},
                                         {{750, 1334}, {320, 570}}};
  for (const auto& [pixels, content] : cases) {
    EXPECT_EQ(ScreenMetrics::forPixels(pixels).size(), content) << pixels.width << "x" << pixels.height;
  }
}

TEST(Transform, ComposesInvertsAndBoundsATurnedRectangle) {
  const Transform quarterTurn{0, 1, -1, 0, 0, 0};
  // The rightmost transform acts first: (1, 3) is scaled to (2, 6), turned to (-6, 2) and moved to
  // (4, 22).
  const Transform transform = Transform::translation({10, 20}) * quarterTurn * Transform::scaling(2);
  EXPECT_EQ(transform.map(Point{1, 3}), (Point{4, 22}));
  EXPECT_EQ(transform.inverted().map(Point{4, 22}), (Point{1, 3}));
  // The corners land on (0, 0), (1, 1), (-1, 1) and (0, 2), and the result is the upright
  // rectangle around them, given by its edges. A scale of 0 has no inverse, so the point below
  // comes back unchanged.
  EXPECT_EQ((Transform{1, 1, -1, 1, 0, 0}.map(Rect{0, 0, 1, 1})), (Rect{-1, 0, 1, 2}));
  EXPECT_EQ(Transform::scaling(0).inverted().map(Point{1, 3}), (Point{1, 3}));
}

}  // namespace
}  // namespace rovido
