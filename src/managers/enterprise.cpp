/*
 * Passes requests to the native Android part when there is one, and otherwise falls back to the
 * iPhone's browser or an in-app page, or gives no answer. Payment builds its address and then
 * takes the same routes.
 */
#include "managers/enterprise.h"

#include "base/address.h"
#include "platform/location.h"
#include "routes/pages.h"
#include "store/build_settings.h"
#include "ui/ui.h"

namespace rovido {

bool Enterprise::getGpsState() const {
  return ui_.phone.android && ui_.phone.android->myEnterFunc.checkGps();
}

// An empty result means that there was nobody to ask, which a caller must keep apart from false.
std::optional<bool> Enterprise::getNetworkState() const {
  if (!ui_.phone.android) return std::nullopt;
  return ui_.phone.android->myEnterFunc.checkNetwork();
}

std::optional<bool> Enterprise::saveVoucher(const std::vector<std::string>& fullPaths) {
  if (!ui_.phone.android) return std::nullopt;
  return ui_.phone.android->myEnterFunc.saveVoucher(fullPaths);
}

void Enterprise::moveWebview(const WebviewOptions& options) {
  const Phone& phone = ui_.phone;
  const bool isIphone = phone.system.info().OS == Os::iphone;
  // Comes before the web address test, so an external URL of another scheme still reaches the
  // iPhone's system. Android ignores is_external.
  if (isIphone && options.is_external) return phone.system.openUrl(options.url);
  if (!isWebAddress(options.url)) return;
  if (phone.android) return phone.android->myEnterFunc.showWebview(options.url);
  if (isIphone && ui_.currentScene) {
    ui_.currentScene->go(routes::Webview{.url = options.url, .title = options.title});
  }
}

// Only Android gives a result. Elsewhere the page is opened through moveWebview, inside the app
// since is_external stays false, and the empty result says nothing about the payment.
std::optional<bool> Enterprise::pay(const Id& sale_id) {
  const std::string url = addressOn(settings_.payHost, "/" + queryString({{"sale_id", sale_id.text}}));
  if (ui_.phone.android) return ui_.phone.android->myEnterFunc.showPgWebView(url);
  moveWebview({.url = url, .title = "결제"});
  return std::nullopt;
}

}  // namespace rovido
