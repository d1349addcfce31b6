// Making the map's layers from provinces.
#include "tools/map-data/map_data.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

namespace rovido::mapdata {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Wide enough to hold the shapes drawn with it, so that nothing is cut where cutting is not the
// subject.
constexpr Box everywhere{.west = -10, .south = -10, .east = 10, .north = 10};

// Counter-clockwise and closed: the first point is repeated at the end, so five points make four
// sides.
Ring square(double west, double south, double east, double north) {
  return {{west, south}, {east, south}, {east, north}, {west, north}, {west, south}};
}

// The shoelace formula, in square degrees, for a closed ring in either direction. For the square
// from (1, 1) to (2, 2) the sides add -1, 2, 2 and -1; half of that sum is 1. Writing index + 1 <
// size keeps an empty ring from wrapping below zero.
double area(const Ring& ring) {
  double twice = 0;
  for (std::size_t index = 0; index + 1 < ring.size(); ++index) {
    twice += ring[index].lon * ring[index + 1].lat - ring[index + 1].lon * ring[index].lat;
  }
  return std::abs(twice / 2);
}

// Each ring counts as positive, so a lake adds its area here instead of taking it away.
double landArea(const Layers& layers) {
  double total = 0;
  for (const Ring& ring : layers.land) total += area(ring);
  return total;
}

// A point where two lines meet counts once for each of them.
std::size_t points(const std::vector<Line>& lines) {
  std::size_t count = 0;
  for (const Line& line : lines) count += line.size();
  return count;
}

// Two provinces of one country side by side, their shared side wavy within the tolerance, and a province of
// another country below both.
//
//   +---+~~~+---+
//   | A1 ~ A2   |
//   +-----------+
//   |    B1     |
//   +-----------+
std::vector<Province> neighbours() {
  // The side strays at most 0.0004 from x = 1, within the tolerance of 0.001 that the tests pass,
  // so it can be simplified to its two ends.
  const Ring wavy = {{1, 1}, {1.0004, 1.25}, {0.9996, 1.5}, {1.0004, 1.75}, {1, 2}};
  Ring a1 = {{0, 1}, {1, 1}};
  // Starts at the second point because a1 already ends with (1, 1), the first.
  a1.insert(a1.end(), wavy.begin() + 1, wavy.end());
  a1.insert(a1.end(), {{0, 2}, {0, 1}});
  Ring a2 = {{1, 1}, {2, 1}, {2, 2}};
  // A2 runs along the same points backwards, as neighbours with the same turning direction do, and
  // its last one, (1, 1), closes the ring.
  a2.insert(a2.end(), wavy.rbegin(), wavy.rend());
  // B1 has the points where A1 and A2 meet it, as Natural Earth's neighbours do.
  const Ring b1 = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 0}};
  return {{"AAA", {{a1}}}, {"AAA", {{a2}}}, {"BBB", {{b1}}}};
}

TEST(MapData, DrawsEachSharedLineOnceAndInItsKind) {
  const Layers layers = layersOf(neighbours(), everywhere, 0.001, {});
  EXPECT_THAT(layers.provinces, ElementsAre(Line{{1, 1}, {1, 2}})) << "simplified once, straight";
  // The border breaks at (1, 1), where three provinces meet, giving two lines of two points each.
  ASSERT_THAT(layers.borders, SizeIs(2));
  EXPECT_EQ(points(layers.borders), 4u) << "from each side of (1, 1) along y = 1";
  for (const Line& line : layers.borders) {
    for (const Point point : line) EXPECT_EQ(point.lat, 1);
  }
  // The coast is the outside of all three, and no more.
  double coastLength = 0;
  // The length is summed over the lines, so it does not matter where the coast is split: the
  // outline of the 2 by 2 square is 8.
  for (const Line& line : layers.coast) {
    for (std::size_t index = 0; index + 1 < line.size(); ++index) {
      coastLength += std::hypot(line[index + 1].lon - line[index].lon, line[index + 1].lat - line[index].lat);
    }
  }
  EXPECT_DOUBLE_EQ(coastLength, 8);
  // The land is their union: one outline without gaps between neighbours.
  ASSERT_THAT(layers.land, SizeIs(1));
  EXPECT_DOUBLE_EQ(landArea(layers), 4);
}

TEST(MapData, LetsIsletsSmallerThanTheToleranceGoAndKeepsLakes) {
  // The first province is a 3 by 3 square with a lake as its second ring. The second has an islet
  // 0.0002 wide, below the tolerance, and an island of 0.5 by 0.5. The lake's area of 1 is added,
  // not subtracted, in the sum below.
  std::vector<Province> provinces = {{"AAA", {{square(0, 0, 3, 3), square(1, 1, 2, 2)}}},
                                     {"AAA", {{square(5, 5, 5.0002, 5.0002)}, {square(6, 6, 6.5, 6.5)}}}};
  const Layers layers = layersOf(provinces, everywhere, 0.001, {});
  EXPECT_THAT(layers.land, SizeIs(3)) << "the land, its lake and one island";
  EXPECT_DOUBLE_EQ(landArea(layers), 9 + 1 + 0.25);
  EXPECT_THAT(layers.coast, SizeIs(3));
  EXPECT_THAT(layers.provinces, IsEmpty());
}

TEST(MapData, CutsEverythingToTheBox) {
  const Box box{.west = 0.5, .south = 0.5, .east = 1.5, .north = 3};
  const Layers layers = layersOf(neighbours(), box, 0.001, {});
  // The box is 1 wide, and the land in it reaches from 0.5 up to 2, where the provinces end short
  // of the box's north.
  EXPECT_DOUBLE_EQ(landArea(layers), 1 * 1.5);
  for (const auto* lines : {&layers.land, &layers.coast, &layers.provinces, &layers.borders}) {
    for (const Line& line : *lines) {
      // The cuts leave points exactly on the box's sides, so contains must count the sides as
      // inside.
      for (const Point point : line) EXPECT_TRUE(box.contains(point)) << point.lon << ", " << point.lat;
    }
  }
  EXPECT_THAT(layers.provinces, ElementsAre(Line{{1, 1}, {1, 2}}));
  EXPECT_EQ(points(layers.borders), 4u);
  EXPECT_THAT(layers.coast, SizeIs(2)) << "only the north coast, of either province, reaches into the box";
}

TEST(MapData, NamesOnlyTheProvincesOfTheNamedCountriesWhoseNamesAreInTheBox) {
  std::vector<Province> provinces = neighbours();
  // The same text serves for the four languages; the area is left for layersOf to work out.
  const auto named = [](const char* en, Point at) { return Name{at, en, en, en, en}; };
  provinces[0].name = named("A1", {0.5, 1.5});
  provinces[1].name = named("A2", {1.5, 1.5});
  provinces[2].name = named("B1", {1, 0.5});
  provinces[2].polygons[0].push_back(square(0.5, 0.25, 1.5, 0.75));  // a lake
  // Part of A2 lies in this box, but its name stands at 1.5, east of 1.2, so it must not be
  // listed.
  const Box box{.west = 0, .south = 0, .east = 1.2, .north = 2};
  const auto names = layersOf(provinces, box, 0.001, {"AAA"}).names;
  ASSERT_THAT(names, SizeIs(1));
  EXPECT_EQ(names[0].en, "A1");
  // A degree of latitude is 111 km, and a degree of longitude at 1.5° a little less.
  EXPECT_NEAR(names[0].squareKilometres, 111.2 * 111.2, 10);

  const auto both = layersOf(provinces, box, 0.001, {"AAA", "BBB"}).names;
  ASSERT_THAT(both, SizeIs(2));
  EXPECT_EQ(both[1].en, "B1");
  // The area is the whole province's, not just the part in the box: 2 square degrees less a lake
  // of 0.5 make 1.5, though the box ends at 1.2.
  EXPECT_NEAR(both[1].squareKilometres, 111.2 * 111.2 * 1.5, 10) << "less its lake";
}

TEST(MapData, ReadsOnlyTheProvincesThatReachIntoTheBox) {
  // Four cases: a province that touches the box, one far away, one that surrounds it, and one
  // without a geometry, which is passed over without an error.
  std::istringstream geoJson(R"({"type": "FeatureCollection", "features": [
    {"type": "Feature", "properties": {"adm0_a3": "KOR", "name_ko": "제주특별자치도", "name_en": "Jeju",
     "name_ja": "済州特別自治道", "name_zh": "济州特别自治道", "latitude": 33.37, "longitude": 126.56},
     "geometry": {"type": "Polygon", "coordinates": [[[126, 33], [127, 33], [127, 34], [126, 33]]]}},
    {"type": "Feature", "properties": {"adm0_a3": "ISL"},
     "geometry": {"type": "Polygon", "coordinates": [[[-20, 64], [-19, 64], [-19, 65], [-20, 64]]]}},
    {"type": "Feature", "properties": {"adm0_a3": "CHN"}, "geometry": {"type": "MultiPolygon",
     "coordinates": [[[[100, 10], [140, 10], [140, 50], [100, 50], [100, 10]]], [[[0, 0], [1, 0], [1, 1], [0, 0]]]]}},
    {"type": "Feature", "properties": {"adm0_a3": "XXX"}, "geometry": null}
  ]})");
  const auto provinces = readProvinces(geoJson, {.west = 124, .south = 32, .east = 132, .north = 40});
  ASSERT_THAT(provinces, SizeIs(2));
  EXPECT_EQ(provinces[0].country, "KOR");
  EXPECT_THAT(provinces[0].polygons,
              ElementsAre(ElementsAre(Ring{{126, 33}, {127, 33}, {127, 34}, {126, 33}})));
  EXPECT_EQ(provinces[1].country, "CHN") << "it covers the box without a point inside it";
  // A province is kept or left out whole: its second polygon, near (0, 0), is far from the box and
  // still comes along.
  EXPECT_THAT(provinces[1].polygons, SizeIs(2));

  // Empty input, the wrong kind of JSON, a text that breaks off and a geometry that is no area.
  // Each must end in a std::runtime_error; an exception of nlohmann's own is not one and would
  // fail here.
  for (const char* broken : {"", "[1, 2]", R"({"type": "FeatureCollection", "features": [{"geometry":)",
                             R"({"type": "FeatureCollection", "features": [{"geometry": {"type": "Point",
                                "coordinates": [1, 2]}, "properties": {"adm0_a3": "KOR"}}]})"}) {
    std::istringstream input(broken);
    EXPECT_THROW(readProvinces(input, everywhere), std::runtime_error) << broken;
  }
}

TEST(MapData, WritesGeoJsonRoundedWithoutRepeats) {
  Layers layers;
  // At four decimals the first two points both become 126.1234, and only one of them may be
  // written.
  layers.land = {{{126.12344, 33.5}, {126.12341, 33.5}, {127, 33.5}, {127, 34}, {126.12344, 33.5}}};
  layers.borders = {{{-0.00001, 1}, {2, 1}}};
  layers.names = {{{126.55556, 33.4}, "제주", "Jeju \"Island\"", "済州", "济州", 1846.4}};
  const Box box{.west = 123.5, .south = 32, .east = 132.5, .north = 40};
  const nlohmann::json written = nlohmann::json::parse(toGeoJson(layers, box, 4));
  // Comparing parsed JSON leaves spacing and the order of keys free, but not the order of
  // features. The empty coast and provinces layers must give no feature at all.
  EXPECT_EQ(written, nlohmann::json::parse(
                         R"({"type": "FeatureCollection", "bbox": [123.5, 32, 132.5, 40], "features": [
    {"type": "Feature", "properties": {"layer": "land"}, "geometry": {"type": "MultiPolygon",
     "coordinates": [[[[126.1234, 33.5], [127, 33.5], [127, 34], [126.1234, 33.5]]]]}},
    {"type": "Feature", "properties": {"layer": "borders"}, "geometry": {"type": "MultiLineString",
     "coordinates": [[[0, 1], [2, 1]]]}},
    {"type": "Feature", "properties": {"layer": "names", "ko": "제주", "en": "Jeju \"Island\"", "ja": "済州",
     "zh": "济州", "km2": 1846}, "geometry": {"type": "Point", "coordinates": [126.5556, 33.4]}}]})"));
  // Both points round to (1, 1). The line goes, and with it the feature that would have held
  // nothing else.
  EXPECT_EQ(nlohmann::json::parse(toGeoJson({.borders = {{{1, 1}, {1.00001, 1}}}}, box, 4))["features"],
            nlohmann::json::array())
      << "a line that rounding makes a point";
}

}  // namespace
}  // namespace rovido::mapdata
