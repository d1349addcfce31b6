/*
 * Composes the addresses of the map pages from the host in the settings, a page name and the
 * positions it needs. The user's position is read from the location manager at the time of the
 * call, so an address does not follow the user afterwards.
 */
#include "components/map_addresses.h"

#include "base/address.h"
#include "components/services.h"
#include "managers/location_manager.h"

namespace rovido {
namespace {

// Degrees go into an address as they are: the pages do not decode them.
std::string degrees(const std::string& latKey, const std::string& lonKey, Position position) {
  return latKey + "=" + toText(position.lat) + "&" + lonKey + "=" + toText(position.lon);
}

std::string pageOf(MapItem kind) {
  switch (kind) {
    case MapItem::course: return "/map_course.html";
    case MapItem::stamp: return "/map_stamp.html";
    case MapItem::featured: return "/map_featured.html";
    // Leaves the switch for the shared return below, which also serves a value outside the enum.
    case MapItem::content: break;
  }
  return "/map_content.html";
}

// The closest zoom holds 60 m, and each step out twice as much.
int zoomFor(double metres) {
  constexpr int closest = 19, widest = 5;
  int zoom = closest;
  // For 500 m the reach goes 60, 120, 240, 480, 960 and the zoom drops from 19 to 15. Zoom 5 is
  // reached at 983040 m, and longer distances stay there.
  for (double reach = 60; reach < metres && zoom > widest; reach *= 2) --zoom;
  return zoom;
}

}  // namespace

std::string itemMapAddress(const Services& app, MapItem kind, const Id& id) {
  return addressOn(app.settings.mapHost, pageOf(kind) +
                                             queryString({{"id", id.text}, {"lang", app.langKey()}}) + "&" +
                                             degrees("lat", "lon", app.location.position()));
}

std::string localMapAddress(const Services& app) {
  // No queryString call here, so the question mark is written by hand.
  return addressOn(app.settings.mapHost, "/map_local.html?" + degrees("lat", "lon", app.location.position()));
}

std::string routeMapAddress(const Services& app, Position target) {
  const Position user = app.location.position();
  // The map centres half way between the two, so the zoom is chosen from their whole distance.
  const Position midpoint{(user.lat + target.lat) / 2, (user.lon + target.lon) / 2};
  const std::string query = "?" + degrees("clat", "clon", user) + "&" + degrees("tlat", "tlon", target) +
                            "&" + degrees("centerlat", "centerlon", midpoint) +
                            "&zoom=" + std::to_string(zoomFor(metresFromUser(app, target)));
  return addressOn(app.settings.adminMapHost, "/admin_new/map_rovido_navi.html" + query);
}

std::string placeMapAddress(const Services& app, const Id& id, Position place) {
  // This page takes its longitude as "lng", where the item page takes "lon".
  const std::string query = queryString({{"id", id.text}}) + "&" + degrees("lat", "lng", place);
  return addressOn(app.settings.adminMapHost, "/admin_new/map_rovido_travel.html" + query);
}

double metresFromUser(const Services& app, Position target) {
  // The distance comes in kilometres: 0.1234 becomes 123.4 and then 123.
  return math_round(getDistanceBetween(app.location.position(), target) * 1000);
}

}  // namespace rovido
