// What kind of phone this is, what it does for the app, and what it tells the app.
#pragma once

#include <string>

#include "base/geometry.h"

namespace rovido {

enum class Os { android, iphone, desktop };

struct DeviceInfo {
  Os OS = Os::android;
  bool onSimulator = false;
  int androidApiLevel = 0;
  Size screenPixels;
  std::string platformName;  // "Android", "iPhone OS", "Mac OS X" or "Win"
  std::string platformVersion;
  std::string architectureInfo;
  std::string model;
  std::string deviceID;
  std::string advertisingId;  // these two may be empty
  std::string vendorId;
  std::string appVersion;
  std::string uiLanguage;
  std::string localeLanguage;  // such as "ko"
  std::string country;
};

struct DeviceSettings {
  bool statusBarHidden = false;
  bool idleTimer = true;
  bool frontCamera = false;
  bool scalesNativeFonts = true;
  double locationThreshold = 0;  // metres
  double locationAccuracy = 0;
};

class System {
 public:
  virtual ~System() = default;

  virtual const DeviceInfo& info() const = 0;
  virtual void apply(const DeviceSettings& settings) = 0;
  // Ignores anything but a web, tel or store address.
  virtual void openUrl(const std::string& url) = 0;
  virtual void copyToPasteboard(const std::string& text) = 0;
  virtual void vibrate() = 0;
  // The app ends after this turn of the event loop.
  virtual void requestExit() = 0;
};

struct SystemEvent {
  enum class Type {
    applicationStart,
    applicationSuspend,
    applicationResume,
    applicationOpen,
    applicationExit
  };

  Type type;
  std::string url;  // applicationOpen: the app URL that launched it
  std::string intentAction;
};

struct KeyEvent {
  enum class Key { back, other };
  enum class Phase { down, up };

  Key key = Key::back;
  Phase phase = Phase::up;
};

enum class TouchPhase { began, moved, ended, cancelled };

}  // namespace rovido
