/*
 * Sets up the client on top of `ApiClient` and gives the small pieces that its server methods
 * share: a call whose answer needs no callback, and steps to run on an answer.
 */
#include "api/rovido_network.h"

#include "platform/phone.h"

namespace rovido {

RovidoNetwork::RovidoNetwork(const Phone& phone, const BuildSettings& settings, Stores& stores,
                             TranslateManager& translate, Alerts& alerts, Hooks hooks)
    : ApiClient(phone, settings, stores, translate, alerts, std::move(hooks)),
      ARCHITECT_INFO(ArchitectInfo::of(phone.system.info())) {}

void RovidoNetwork::send(Call what) { call(std::move(what), {.owner = *this}); }

// Only builds the step; the flag is set when the step runs. It holds a bare `this`, so it must not
// run after this object is gone. The same goes for the next method.
ApiClient::Step RovidoNetwork::reloadMypage() {
  return [this](const ResponseEnvelope&) { mypage_is_reload = true; };
}

ApiClient::Step RovidoNetwork::refreshUnconfirmed() {
  return [this](const ResponseEnvelope&) { run(hooks_.refreshUnconfirmed); };
}

}  // namespace rovido
