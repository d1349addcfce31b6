/*
 * Checks a precondition, starts the login or alert that a refusal calls for, and answers whether
 * to go on.
 */
#include "components/gates.h"

#include "components/services.h"
#include "managers/location_manager.h"
#include "managers/permission_manager.h"
#include "routes/account.h"

namespace rovido {

bool requireMember(Services& app) {
  if (app.USER_INFO.isGuest()) app.go(routes::Login{});
  return !app.USER_INFO.isGuest();
}

bool requirePosition(Services& app) {
  if (!app.permissions.requestGPS()) return false;
  if (app.location.gpsState() && app.location.is_gps_first_load()) return true;
  // Location is either off, or on with no first position yet.
  app.alerts.show(app.location.gpsState() ? "gps_data_none_try" : "rovido_function_use_gps_on");
  return false;
}

}  // namespace rovido
