// The boxes of a guest-house listing's page that hold only what the record says. Each is a group whose
// origin is the middle of its top edge, for the page to stand under the box above.
#pragma once

#include "api/room.h"
#include "engine/shapes.h"
#include "engine/text.h"

namespace rovido {

struct Services;

// A heading at the left of a box.
Text& newSectionTitle(Group& parent, const std::string& text);
// A white band across the screen within a thin line, its top at the group's origin.
Rectangle& addBand(Group& box, double height);
// Stands in for a box that has nothing to show.
Group& newEmptyStrip(Group& parent);

// The name, the address and the keywords, under the photos.
Group& newListingHeader(Group& parent, const TravelEtcInfo& info);
// The address, the booking number and the check-in and check-out times; an empty strip without any.
Group& newListingInfo(Group& parent, Services& app, const TravelEtcInfo& info);
// The lodging's welcome.
Group& newListingDescription(Group& parent, Services& app, const TravelEtcInfo& info);

// An option's tile for the strip: its icon over its name.
void fillOptionTile(Group& tile, Services& app, const TravelEtcOption& option);
// The icon of an option whose code the app knows; a code it does not know gets a blank of the same size.
DisplayObject& newOptionIcon(Group& parent, const TravelEtcOption& option);
// The name of an option, empty for a code that the app does not know.
std::string optionName(const Services& app, const TravelEtcOption& option);

}  // namespace rovido
