/*
 * Checks each easing curve against a table of values at the start, a quarter, half and the end of
 * a motion. Curves are looked up by name, and easing::at() applies them to an elapsed time, a
 * start, a change and a duration. Further tests cover exact ends and names that are not known.
 */
#include "engine/easing.h"

#include <set>
#include <string>

#include <gmock/gmock.h>

namespace rovido {
namespace {

// From 100 by -200 over 1000 ms: the values at 0, 250, 500 and 1000 ms, worked out from the curves' equations
// in their elapsed, start, change and duration form.
struct Row {
  std::string_view name;
  double atStart, atQuarter, atHalf, atEnd;
};
// For example, inQuad after a quarter is 100 - 200 * 0.25 * 0.25 = 87.5, and inExpo at half is 100
// - 200 / 32 = 93.75. Values above 100 in the elastic and back rows are right: those curves first
// swing the other way.
constexpr Row rows[] = {
    {"linear", 100, 50, 0, -100},
    {"inQuad", 100, 87.5, 50, -100},
    {"outQuad", 100, 12.5, -50, -100},
    {"inOutQuad", 100, 75, 0, -100},
    {"inCubic", 100, 96.875, 75, -100},
    {"outCubic", 100, -15.625, -75, -100},
    {"inOutCubic", 100, 87.5, 0, -100},
    {"inQuart", 100, 99.21875, 87.5, -100},
    {"outQuart", 100, -36.71875, -87.5, -100},
    {"inOutQuart", 100, 93.75, 0, -100},
    {"inQuint", 100, 99.8046875, 93.75, -100},
    {"outQuint", 100, -52.5390625, -93.75, -100},
    {"inOutQuint", 100, 96.875, 0, -100},
    {"inExpo", 100, 98.89514565, 93.75, -100},
    {"outExpo", 100, -64.64466094, -93.75, -100},
    {"inOutExpo", 100, 96.875, 0, -100},
    {"inSine", 100, 84.7759065, 41.42135624, -100},
    {"outSine", 100, 23.46331353, -41.42135624, -100},
    {"inOutSine", 100, 70.71067812, 0, -100},
    {"inCirc", 100, 93.64916731, 73.20508076, -100},
    {"outCirc", 100, -32.28756555, -73.20508076, -100},
    {"inOutCirc", 100, 86.60254038, 0, -100},
    {"inElastic", 100, 101.1048543, 103.125, -100},
    {"outElastic", 100, -82.32233047, -103.125, -100},
    {"inOutElastic", 100, 97.60611112, 0, -100},
    {"inBack", 100, 112.8273125, 117.5395, -100},
    {"outBack", 100, -63.4819375, -117.5395, -100},
    {"inOutBack", 100, 119.9363687, 0, -100},
    {"outBounce", 100, 5.46875, -53.125, -100},
    {"inBounce", 100, 94.53125, 53.125, -100},
    {"inOutBounce", 100, 76.5625, 0, -100},
};

TEST(Easing, EveryCurveFollowsItsEquation) {
  std::set<std::string_view> named;
  for (const easing::Named& curve : easing::all()) named.insert(curve.name);
  // As many names as rows, so a curve added to easing::all() without a row here fails the test.
  EXPECT_EQ(named.size(), std::size(rows));

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // byName() gives linear for a name it does not know, so a missing curve is reported here by
    // its name and not just by odd values.
    EXPECT_TRUE(named.contains(row.name));
    const Easing curve = easing::byName(row.name);
    EXPECT_NEAR(easing::at(curve, 0, 100, -200, 1000), row.atStart, 1e-9);
    // The table gives some of the middle values to about ten digits, so they get a wider tolerance
    // than the ends.
    EXPECT_NEAR(easing::at(curve, 250, 100, -200, 1000), row.atQuarter, 1e-7);
    EXPECT_NEAR(easing::at(curve, 500, 100, -200, 1000), row.atHalf, 1e-7);
    EXPECT_NEAR(easing::at(curve, 1000, 100, -200, 1000), row.atEnd, 1e-9);
  }
}

TEST(Easing, ExponentialAndElasticCurvesMeetTheirEndsExactly) {
  // The bare formula 2^(10(t - 1)) gives 1/1024 at 0 and not 0, so a motion would begin with a
  // small jump. The ends are therefore compared exactly, without a tolerance.
  for (const Easing curve : {easing::inExpo, easing::outExpo, easing::inOutExpo, easing::inElastic,
                             easing::outElastic, easing::inOutElastic}) {
    EXPECT_EQ(curve(0), 0);
    EXPECT_EQ(curve(1), 1);
  }
}

TEST(Easing, AnUnknownNameIsLinear) {
  // Names must match in full and in case: "OutQuad" and "easeOutQuad" are both unknown, though
  // outQuad exists.
  for (const std::string_view name : {"wobble", "", "OutQuad", "easeOutQuad"}) {
    EXPECT_EQ(easing::byName(name), easing::linear) << name;
  }
  EXPECT_EQ(easing::byName("outQuad"), easing::outQuad);
}

}  // namespace
}  // namespace rovido
