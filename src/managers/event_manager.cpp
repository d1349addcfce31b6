#include "managers/event_manager.h"

#include "managers/analytics.h"
#include "managers/unconfirm_manager.h"
#include "ui/ui.h"

namespace rovido {

void EventManager::systemEventHandler(const SystemEvent& event) {
  if (event.type == SystemEvent::Type::applicationStart) analytics_.trackAdConversion();
  if (event.type == SystemEvent::Type::applicationResume) unconfirm_.refresh();
  childListener_(event);
}

bool EventManager::keyEventHandler(const KeyEvent& event) {
  const bool isBackRelease = event.key == KeyEvent::Key::back && event.phase == KeyEvent::Phase::up;
  if (!isBackRelease || ui_.phone.system.info().OS == Os::iphone) return false;
  if (!ui_.pageMoveState() && !ui_.LoadingLayer.state() && ui_.currentScene) ui_.currentScene->back();
  return true;
}

}  // namespace rovido
