// The server client on a headless phone, without the app around it.
#pragma once

#include "api/rovido_network.h"
#include "harness/headless_phone.h"
#include "store/alerts.h"
#include "store/stores.h"

namespace rovido::test {

struct Client {
  // `http` takes the place of the phone's fake network.
  explicit Client(Http* http = nullptr) : phone(phoneWith(http ? *http : network)) {}

  const HttpRequest& lastRequest() const { return network.log().back().request; }

  // Presses the top alert's button and gives its text; empty when none shows.
  std::string takeAlert() {
    if (!headless.widgets.topAlert()) return "";
    std::string text = headless.widgets.topAlert()->options.message;
    headless.widgets.answerAlert(0);
    return text;
  }

  Position position;
  std::vector<std::string> maintenancePages;  // their English titles
  int unconfirmedRefreshes = 0;

  harness::HeadlessPhone headless{desktop::Options{}};
  harness::FakeTransport& network = headless.network;
  const Phone phone;
  BuildSettings settings = headless.settings;
  Stores stores{phone.files};
  TranslateManager translate{stores.LANG, stores.USER_INFO, "en"};
  Alerts alerts{phone.widgets, phone.system, translate};
  RovidoNetwork RVN{phone, settings, stores, translate, alerts, hooks()};
  Scope caller;

 private:
  Phone phoneWith(Http& http) const {
    const Phone& p = headless.phone;
    return {p.system,   p.clock,       p.fonts, p.pictures, http,     p.codecs,  p.files,  p.widgets,
            p.location, p.permissions, p.push,  p.social,   p.camera, p.sockets, p.android};
  }

  ApiClient::Hooks hooks() {
    return {.position = [this] { return position; },
            .serverDown =
                [this](const ServerStateInfo& state) {
                  maintenancePages.push_back(state.server_down_title[Language::US]);
                },
            .refreshUnconfirmed = [this] { ++unconfirmedRefreshes; }};
  }
};

}  // namespace rovido::test
