/*
 * Each message is turned into an action, possibly an empty one, which runs at once or is kept
 * until appStarted() runs it.
 */
#include "managers/push_callback.h"

#include "managers/scene_link.h"
#include "managers/unconfirm_manager.h"
#include "routes/settings.h"
#include "ui/ui.h"

namespace rovido {

void PushCallback::DidReceiveRemoteNotification(const PushMessage& message) {
  unconfirm_.refresh();
  Action action = actionFor(PushData::read(message.data), message.isActive);
  // A screen opened during a restart would cut its start-up off, and the splash would never go.
  if (isAppStarted && !ui_.IntroLayer.state()) return run(action);
  // An empty action does not displace a kept one: after an admin message, a chat message leaves
  // the admin one waiting.
  if (action) AppStartFunc = std::move(action);
}

void PushCallback::appStarted() {
  isAppStarted = true;
  run(std::exchange(AppStartFunc, {}));
}

Action PushCallback::actionFor(const PushData& data, bool isActive) {
  using enum PushData::AlramType;
  const auto openNotifications = [this] {
    if (ui_.currentScene) ui_.currentScene->go(routes::Alram{});
  };
  if (data.alram_type == chat) return {};
  // Tested before admin, so a stacked admin message opens the list and not its element.
  if (data.stacked_notifications || (data.alram_type == system && !isActive)) return openNotifications;
  if (data.alram_type == admin && (!isActive || !isAppStarted)) {
    return [this, data] { SL_.moveScene(data.element_type, data.element_id); };
  }
  return {};
}

}  // namespace rovido
