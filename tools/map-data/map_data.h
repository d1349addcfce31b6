// Natural Earth's provinces made into the few layers that the sample server's map draws: the land, its coast,
// and the lines between provinces and between countries, within a box and simplified.
#pragma once

#include <istream>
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

struct Province {
  std::string country;                      // as ISO 3166-1 names it in three letters
  std::vector<std::vector<Ring>> polygons;  // each an outer ring, then its holes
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
};

// The provinces of a GeoJSON feature collection that reach into `box`, named by their `adm0_a3`. Throws
// std::runtime_error when the text is no such collection.
std::vector<Province> readProvinces(std::istream& geoJson, const Box& box);

// Provinces that touch share their points, so each line between two of them is found, and simplified, once:
// neighbours keep meeting. `tolerance` is in degrees of latitude.
Layers layersOf(const std::vector<Province>& provinces, const Box& box, double tolerance);

// A feature collection with one feature for each non-empty layer, named by its property "layer": "land" a
// MultiPolygon of one ring each, the others MultiLineStrings. Degrees are rounded to `decimals` places.
std::string toGeoJson(const Layers& layers, int decimals);

}  // namespace rovido::mapdata
