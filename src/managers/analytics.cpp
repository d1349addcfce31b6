/*
 * Reports screen views and ad conversions by writing the values into a request's URL and handing
 * that to the phone's HTTP layer. Each report is skipped while its own host setting is empty, so
 * the settings can switch either one off. Both read the device facts afresh and carry the app
 * version given at construction.
 */
#include "managers/analytics.h"

#include "base/address.h"
#include "base/text.h"
#include "platform/http.h"
#include "platform/phone.h"
#include "store/build_settings.h"

namespace rovido {

void Analytics::track(std::string_view screenPath) {
  if (settings_.analyticsHost.empty()) return;
  const std::string path = "/collect?v=1&tid=" + settings_.analyticsTrackingId +
                           "&cid=" + phone_.system.info().deviceID +
                           "&t=screenview&cd=" + std::string(screenPath) + "&an=rovido&av=" + appVersion_ +
                           "&aid=biz.rovido&aiid=com.android.vending";
  // The fields travel in the URL although the method is POST, and the empty second argument means
  // that nobody hears the outcome.
  phone_.http.request({.method = HttpRequest::Method::POST, .url = addressOn(settings_.analyticsHost, path)},
                      {});
}

void Analytics::trackAdConversion() {
  const DeviceInfo& device = phone_.system.info();
  if (device.OS != Os::iphone || settings_.adConversionHost.empty()) return printLine("Do not track.");

  // The first identifier that isn't empty wins: with an empty advertisingId and the vendorId V1,
  // the report carries rdid=V1.
  const std::string& rdid = !device.advertisingId.empty() ? device.advertisingId
                            : !device.vendorId.empty()    ? device.vendorId
                                                          : device.deviceID;
  const std::string path = "/pagead/conversion/" + settings_.adConversionId +
                           "/?label=" + settings_.adConversionLabel + "&rdid=" + rdid +
                           "&bundleid=com.hln.rovido&idtype=idfa&lat=1&sdkversion=hln-sdk-i-" + appVersion_;
  const auto onRequest = [](const RequestEvent& event) {
    printLine((event.isError ? "Network error: " : "RESPONSE: ") + event.response);
  };
  phone_.http.request({.url = addressOn(settings_.adConversionHost, path)}, {*this, onRequest});
}

}  // namespace rovido
