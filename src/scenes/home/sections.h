// The sections that the home screen adds of its own. The screen places them.
#pragma once

#include "api/home.h"
#include "engine/display_object.h"

namespace rovido {

struct Services;
class SlideView;

namespace home {

// The banners, with their dots.
void fillBanners(SlideView& carousel, Services& app, const std::vector<MainBanner>& banners);
// The ways to the radius search and the region search.
Group& addTiles(Group& parent, Services& app);
// Shows the nearest places in turn.
Group& addTicker(Group& parent, Services& app);
// The five newest reviews; it fetches them again whenever the home tab is pressed.
Group& addRealtimeReviews(Group& parent, Services& app);
// Places for the user's tendency, or an invitation to find it out. It grows downwards from its origin.
Group& addRecommendations(Group& parent, Services& app);

// A white box with round corners, centred on its origin.
Group& newRoundedBox(Group& parent, Size size);

}  // namespace home
}  // namespace rovido
