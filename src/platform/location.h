// The phone's position, its permissions, and the app's own native part on Android.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/id.h"
#include "base/lifetime.h"
#include "base/numbers.h"

namespace rovido {

struct LocationFix {
  Position position;
  double accuracy = 0;  // metres
};

struct LocationEvent {
  LocationFix fix;
  std::optional<int> errorCode;
};

// The location service of an iPhone.
class Location {
 public:
  virtual ~Location() = default;

  // Events come until the listener's owner is gone, and never from within this call.
  virtual void listen(Callback<const LocationEvent&> listener) = 0;
  // The user's location as a map view knows it, if it does.
  virtual std::optional<LocationEvent> mapUserLocation() const = 0;
};

enum class Permission {
  ACCESS_COARSE_LOCATION,
  CAMERA,
  READ_EXTERNAL_STORAGE,
  WRITE_EXTERNAL_STORAGE,
  CALL_PHONE
};

inline constexpr Permission allPermissions[] = {Permission::ACCESS_COARSE_LOCATION, Permission::CAMERA,
                                                Permission::READ_EXTERNAL_STORAGE,
                                                Permission::WRITE_EXTERNAL_STORAGE, Permission::CALL_PHONE};

inline std::string permissionName(Permission permission) {
  constexpr const char* names[] = {"ACCESS_COARSE_LOCATION", "CAMERA", "READ_EXTERNAL_STORAGE",
                                   "WRITE_EXTERNAL_STORAGE", "CALL_PHONE"};
  return std::string("android.permission.") + names[static_cast<int>(permission)];
}

struct PermissionRequest {
  struct Explanation {
    std::string title;
    std::string description;
  };

  Permission permission;
  Explanation rationale;
  Explanation settingsRedirect;  // shown instead once the user has refused for good
  Callback<> listener;           // hears that the dialog has closed
};

// Android's runtime permissions.
class Permissions {
 public:
  // One that has not been asked for yet is denied; `unknown` is a phone that keeps no such lists.
  enum class State { granted, denied, undeclared, unknown };

  virtual ~Permissions() = default;

  virtual State state(Permission permission) const = 0;
  virtual void request(PermissionRequest request) = 0;
};

class AndroidPart {
 public:
  class GpsManager {
   public:
    virtual ~GpsManager() = default;

    virtual void active() = 0;
    virtual void deactive() = 0;
    // The last position, if one has arrived.
    virtual std::optional<LocationFix> getGpsLocation() const = 0;
  };

  class EnterFunc {
   public:
    virtual ~EnterFunc() = default;

    virtual bool checkGps() const = 0;
    virtual bool checkNetwork() const = 0;
    virtual bool saveVoucher(const std::vector<std::string>& fullPaths) = 0;
    virtual void showWebview(const std::string& url) = 0;
    // The payment's end comes back as an applicationOpen event.
    virtual bool showPgWebView(const std::string& url) = 0;
  };

  class Enter {
   public:
    virtual ~Enter() = default;

    virtual void goLiveChat(const Id& listing, const std::string& channel, const std::string& title) = 0;
  };

  GpsManager& gpsManager;
  EnterFunc& myEnterFunc;
  Enter& myEnter;
};

}  // namespace rovido
