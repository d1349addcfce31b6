// A map of Korea without tiles: land, coast, provinces and borders drawn from Natural Earth's data at build
// time, which the page pans and zooms, with numbered pins, their labels and the phone. Close pins gather in a
// numbered cluster, and a phone out of view is an arrow at the edge.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The drawing library, its marker clusters, the page's script and the country, under /map/; nothing for
// another name.
std::optional<Response> mapFile(std::string_view name);

}  // namespace rovido::sample
