/*
 * Centres the native map on the user at once and adds the pins when the reply with the places
 * comes. The map is shown and hidden along with the screen.
 */
#include "scenes/map/map_location.h"

#include "managers/location_manager.h"

namespace rovido::scenes {
namespace {

constexpr int placeCount = 20;
// Along a meridian 0.05 degrees is about 5.5 km.
constexpr double spanInDegrees = 0.05;

}  // namespace

void MapLocation::create() {
  view_ = newBodyView<MapView>(newPageFrame(*this, app.getMessage("my_maps")));
  addNativeDisplay(*view_);
  centerOnUser();
  app.RVN.getNearContent(std::nullopt, {}, app.location.position(), placeCount,
                         {.owner = *this, .onOk = [this](const auto& places) { addMarkers(places); }});
}

void MapLocation::afterShow() { view_->setVisible(true); }

void MapLocation::beganHide() { view_->setVisible(false); }

void MapLocation::addMarkers(const std::vector<ContentInfo>& places) {
  NativeMapView& map = view_->map();
  for (const ContentInfo& place : places) {
    // A place without a position cannot be pinned and is left out.
    if (place.position) {
      map.addMarker({*place.position, place.title, place.addr, G_IMG_DIR + "common/pin_travel.png"});
    }
  }
  map.addMarker({.position = app.location.position(), .imageFile = G_IMG_DIR + "common/pin_my.png"});
  // The user may have moved since create(), while the reply was on its way.
  centerOnUser();
}

void MapLocation::centerOnUser() {
  view_->map().setRegion(app.location.position(), spanInDegrees, spanInDegrees);
}

}  // namespace rovido::scenes
