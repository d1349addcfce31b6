/*
 * Reacts to app start and resume, then passes every system event on to a single replaceable
 * listener. Back key releases become a step back in the current scene.
 */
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

EventManager::ChildListener EventManager::addChildEventListener(Callback<const SystemEvent&> listener) {
  childListener_ = std::move(listener);
  // The number grows with each listener, so the first gets 1. An owner that removes its old number
  // later can't empty a slot that someone else has taken.
  childId_ = ChildListener{static_cast<uint64_t>(childId_) + 1};
  return childId_;
}

void EventManager::removeChildEventListener(ChildListener listener) {
  if (listener == childId_) childListener_ = {};
}

bool EventManager::keyEventHandler(const KeyEvent& event) {
  const bool isBackRelease = event.key == KeyEvent::Key::back && event.phase == KeyEvent::Phase::up;
  if (!isBackRelease || ui_.phone.system.info().OS == Os::iphone) return false;
  // While a page moves or the loading layer shows, the key is swallowed: no step back, yet still
  // true.
  if (!ui_.pageMoveState() && !ui_.LoadingLayer.state() && ui_.currentScene) ui_.currentScene->back();
  return true;
}

}  // namespace rovido
