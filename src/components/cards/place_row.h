// A nearby place as a row: its round picture, its title over its address, and how far away it is.
#pragma once

#include "api/content.h"
#include "components/cards/card.h"

namespace rovido::PRV {

struct PlaceRowOptions {
  std::optional<double> distance;  // kilometres; without one the row shows none
  bool useGPS = false;             // the distance reads "GPS Off" while the GPS is
};

// A tap opens the place's detail.
Card& newPlaceRow(Group& parent, Services& app, const ContentInfo& place, const PlaceRowOptions& options);

}  // namespace rovido::PRV
