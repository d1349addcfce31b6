// Places as rows of a list.
#pragma once

#include "api/content.h"
#include "components/cards/card.h"

namespace rovido::PRV {

struct PlaceRowOptions {
  std::optional<double> distance;  // kilometres; without one the row shows none
  bool useGPS = false;             // the distance reads "GPS Off" while the GPS is
};

// A nearby place: its round picture, its title over its address, and how far away it is.
// A tap opens the place's detail.
Card& newPlaceRow(Group& parent, Services& app, const ContentInfo& place, const PlaceRowOptions& options);

struct VisitRowOptions {
  std::string image_circle_thumbnail;  // a grey disc without one
  std::string title;
  std::string line;  // under the title, small and grey; none when empty
  Action onTap;
};

// A check-in or a place to check in at, in a list's row of visitRowHeight(): a white band 115h high across
// the screen, its top at the row's top. The band's right end is left to the caller.
Card& newVisitRow(Group& row, Services& app, const VisitRowOptions& options);
double visitRowHeight();

}  // namespace rovido::PRV
