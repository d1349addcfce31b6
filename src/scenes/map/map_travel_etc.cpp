/*
 * Draws just a titled frame and, at the first show, hands the place's map address to the native
 * bridge.
 */
#include "scenes/map/map_travel_etc.h"

#include "components/map_addresses.h"
#include "managers/enterprise.h"
#include "ui/native_page.h"

namespace rovido::scenes {

void MapTravelEtc::create() { newPageFrame(*this, params.title); }

void MapTravelEtc::afterShow() {
  if (isFirstShow()) app.EP.moveWebview({.url = placeMapAddress(app, params.id, params.position)});
}

}  // namespace rovido::scenes
