// What the app says of the phone and of its own version, and what the server says to that.
#pragma once

#include "base/json.h"

namespace rovido {

struct DeviceInfo;

struct ArchitectInfo {
  static ArchitectInfo of(const DeviceInfo& device);

  std::string platformName;
  std::string platformVersion;
  std::string architectureInfo;
  std::string model;
  std::string deviceID;
  std::string version;
  std::string language;
  std::string country;
};

struct VersionInfo {
  enum class State { upToDate, optionalUpdate, forcedUpdate };

  static VersionInfo read(const Json& json);

  State state = State::upToDate;
  std::string new_version;
};

}  // namespace rovido
