// Natural Earth's provinces made into the few layers that the sample server's map draws: the land, its coast,
// the lines between provinces and between countries, within a box and simplified, and the provinces' names.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace rovido::mapdata {

struct Point {
  double lon = 0;
  double lat = 0;

  bool operator==(const Point&) const = default;
};

using Line = std::vector<Point>;
using Ring = Line;  // closed: its last point repeats its first

// What a province is called in the app's four languages, and where the name goes.
struct Name {
  Point at;
  std::string ko, en, ja, zh;
  double squareKilometres = 0;  // of its province: the page shows a name once the province is as wide as it

  bool operator==(const Name&) const = default;
};

struct Province {
  std::string country;                      // as ISO 3166-1 names it in three letters
  std::vector<std::vector<Ring>> polygons;  // each an outer ring, then its holes
  std::optional<Name> name;
};

struct Box {
  double west = 0;
  double south = 0;
  double east = 0;
  double north = 0;

  bool contains(Point point) const;
};

struct Layers {
  std::vector<Ring> land;  // the outlines of land and lakes, cut to the box: filled together, even-odd
  std::vector<Line> coast;
  std::vector<Line> provinces;  // between two provinces of one country
  std::vector<Line> borders;    // between two countries
  std::vector<Name> names;
};

// The provinces of a GeoJSON feature collection that reach into `box`, with the country of their `adm0_a3`,
// and their names where their properties have `name_ko`, `name_en`, `name_ja`, `name_zh` and a label point,
// `latitude` and `longitude`. Throws std::runtime_error when the text is no such collection.
std::vector<Province> readProvinces(std::istream& geoJson, const Box& box);

// Provinces that touch share their points, so each line between two of them is found, and simplified, once:
// neighbours keep meeting. `tolerance` is in degrees of latitude. Only the provinces of `namedCountries` keep
// their names, where those lie in the box, with their areas.
Layers layersOf(const std::vector<Province>& provinces, const Box& box, double tolerance,
                const std::vector<std::string>& namedCountries);

// A feature collection whose `bbox` is the box, with one feature for each non-empty layer, named by its
// property "layer": "land" a MultiPolygon of one ring each, then MultiLineStrings; last a Point for each
// name, of the layer "names", with the properties "ko", "en", "ja", "zh" and "km2". Degrees are rounded to
// `decimals` places.
std::string toGeoJson(const Layers& layers, const Box& box, int decimals);

}  // namespace rovido::mapdata
