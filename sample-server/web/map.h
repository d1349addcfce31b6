// A map without tiles: labelled pins at their true bearings and distances, on a grid, with a scale.
#pragma once

#include <optional>
#include <string>

#include "sample-server/call.h"
#include "sample-server/server.h"

namespace rovido::sample {

struct Map {
  std::string title;
  Items places;
  std::optional<Position> phone;
  bool isRoute = false;  // joins the places in their order
};

Response mapPage(const Query& query, const Map& map);

}  // namespace rovido::sample
