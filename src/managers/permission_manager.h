// Testing and asking for Android's runtime permissions. On other phones everything counts as granted.
#pragma once

#include "engine/scheduler.h"
#include "platform/location.h"

namespace rovido {

class Ui;

class PermissionManager final : public Owner {
 public:
  explicit PermissionManager(Ui& ui) : ui_(ui) {}

  bool grantedPermission(Permission permission) const;
  bool deniedPermission(Permission permission) const;

  // True when the permission may be used now. Otherwise the phone asks the user, in the words that the
  // language pack has for that permission, and the caller does nothing until the user tries again.
  bool requestPermission(Permission permission, Callback<> listener = {});
  // The same for the position; the native GPS starts as soon as the user allows it.
  bool requestGPS();

  // The native GPS runs while the app is in front and may use the position.
  void onSuspend();
  void onResume();

  // Looks twice a second whether the native GPS may start.
  void start_gpsPermissionCheck_timer();
  void stop_gpsPermissionCheck_timer() { gpsPermissionCheck_.cancel(); }

 private:
  Permissions::State state(Permission permission) const;
  bool startGpsIfGranted();

  Ui& ui_;
  Task gpsPermissionCheck_;
};

}  // namespace rovido
