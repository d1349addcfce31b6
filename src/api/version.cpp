#include "api/version.h"

#include "api/reading.h"
#include "platform/system.h"

namespace rovido {

ArchitectInfo ArchitectInfo::of(const DeviceInfo& device) {
  return {.platformName = device.platformName,
          .platformVersion = device.platformVersion,
          .architectureInfo = device.architectureInfo,
          .model = device.model,
          .deviceID = device.deviceID,
          .version = device.appVersion.empty() ? "1.0.1" : device.appVersion,
          .language = device.uiLanguage,
          .country = device.country};
}

VersionInfo VersionInfo::read(const Json& json) {
  using enum State;
  const Json state = json["state"];
  return {state.isTrue() ? upToDate : readCode(state, {{"importance_update", forcedUpdate}}, optionalUpdate),
          json["new_version"].text()};
}

}  // namespace rovido
