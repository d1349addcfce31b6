/*
 * Answers whether a permission may be used and, when Android has denied it, has the phone ask the
 * user. The tests rest on state, where unknown counts as granted; other phones report unknown and
 * so pass. The same test gates the native GPS, which startGpsIfGranted turns on from the resume
 * event, the check timer and the answer to requestGPS.
 */
#include "managers/permission_manager.h"

#include "base/text.h"
#include "store/alerts.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr int firstApiLevelWithDialog = 23;

std::string messagePrefix(Permission permission) {
  switch (permission) {
    case Permission::ACCESS_COARSE_LOCATION: return "permission_coarse_location";
    case Permission::CAMERA: return "permission_camera";
    case Permission::CALL_PHONE: return "permission_call";
    case Permission::READ_EXTERNAL_STORAGE:
    case Permission::WRITE_EXTERNAL_STORAGE: break;
  }
  return "permission_storage";
}

}  // namespace

Permissions::State PermissionManager::state(Permission permission) const {
  return ui_.phone.android ? ui_.phone.permissions.state(permission) : Permissions::State::unknown;
}

bool PermissionManager::grantedPermission(Permission permission) const {
  return state(permission) == Permissions::State::granted || state(permission) == Permissions::State::unknown;
}

bool PermissionManager::deniedPermission(Permission permission) const {
  return state(permission) == Permissions::State::denied;
}

bool PermissionManager::requestPermission(Permission permission, Callback<> listener) {
  const DeviceInfo& device = ui_.phone.system.info();
  if (device.onSimulator || device.OS != Os::android) {
    printLine("WARNING: Current platform is simulator. Thus, does not permission test. [" +
              permissionName(permission) + "]");
    // The listener is not called when the answer is true; the caller goes on by itself.
    return true;
  }
  if (grantedPermission(permission)) return true;

  if (!deniedPermission(permission)) {
    ui_.alerts.showText("퍼미션 권한이 추가되어있지 않습니다.");
  } else if (device.androidApiLevel >= firstApiLevelWithDialog) {
    // Android has asked for permissions at run time since API level 23. The message keys are
    // joined from two parts: CAMERA gives "permission_camera_rationale_title".
    const auto text = [&](const char* suffix) { return ui_.getMessage(messagePrefix(permission) + suffix); };
    ui_.phone.permissions.request(
        {.permission = permission,
         .rationale = {text("_rationale_title"), text("_rationale_description")},
         .settingsRedirect = {ui_.getMessage("permission_alert"), text("_settings_redirect_description")},
         .listener = std::move(listener)});
  }
  return false;
}

bool PermissionManager::requestGPS() {
  if (!ui_.phone.android) return true;
  // The answer carries no result, so the state is read again. When the permission is already there
  // this does not run, and starting the GPS is left to the caller.
  const auto onAnswer = [this] {
    printLine(startGpsIfGranted() ? "requestGPS : gps start" : "requestGPS : gps stop");
  };
  return requestPermission(Permission::ACCESS_COARSE_LOCATION, {*this, onAnswer});
}

void PermissionManager::onSuspend() {
  if (ui_.phone.android) ui_.phone.android->gpsManager.deactive();
}

void PermissionManager::onResume() {
  // The permission may have been taken away while the app was behind; then the GPS is turned off.
  if (!startGpsIfGranted()) onSuspend();
}

void PermissionManager::start_gpsPermissionCheck_timer() {
  // A second call replaces the timer. It goes on after the GPS has started, until it is stopped.
  gpsPermissionCheck_.cancel();
  gpsPermissionCheck_ = ui_.scheduler.every(*this, 500ms, [this] { startGpsIfGranted(); });
}

bool PermissionManager::startGpsIfGranted() {
  if (!ui_.phone.android || !grantedPermission(Permission::ACCESS_COARSE_LOCATION)) return false;
  ui_.phone.android->gpsManager.active();
  return true;
}

}  // namespace rovido
