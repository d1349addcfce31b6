// rovido-map-data: makes the sample server's map of Korea and its neighbours' coasts from Natural Earth's
// provinces at 1:10 million.
#include <fstream>
#include <iostream>

#include "tools/map-data/map_data.h"

namespace {

// Beyond Baengnyeong in the west and Dokdo in the east, from south of Jeju to north of Pyongyang. The sample
// server's map pages keep to it.
constexpr rovido::mapdata::Box korea{.west = 123.5, .south = 32, .east = 132.5, .north = 40};
constexpr double tolerance = 0.001;  // about 100 m
constexpr int decimals = 4;          // about 10 m

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) {
    std::cerr << "Usage: rovido-map-data PROVINCES.geojson OUTPUT.json\n";
    return 2;
  }
  std::ifstream input(argv[1], std::ios::binary);
  if (!input) throw std::runtime_error(std::string("cannot read ") + argv[1]);
  const auto provinces = rovido::mapdata::readProvinces(input, korea);
  const auto layers = rovido::mapdata::layersOf(provinces, korea, tolerance, {"KOR", "PRK"});
  const std::string geoJson = rovido::mapdata::toGeoJson(layers, korea, decimals);
  std::ofstream output(argv[2], std::ios::binary);
  output << geoJson;
  output.close();
  if (!output) throw std::runtime_error(std::string("cannot write ") + argv[2]);
} catch (const std::exception& error) {
  std::cerr << "rovido-map-data: " << error.what() << '\n';
  return 1;
}
