// What a push message opens, and when.
#pragma once

#include "api/item_link.h"
#include "platform/push.h"

namespace rovido {

class SceneLink;
class Ui;
class UnconfirmManager;

class PushCallback {
 public:
  PushCallback(Ui& ui, SceneLink& SL, UnconfirmManager& unconfirm)
      : ui_(ui), SL_(SL), unconfirm_(unconfirm) {}

  void DidReceiveRemoteNotification(const PushMessage& message);
  // The home screen's first load has ended a start or a restart. The last message that came meanwhile is
  // acted on now.
  void appStarted();

 private:
  Action actionFor(const PushData& data, bool isActive);

  Ui& ui_;
  SceneLink& SL_;
  UnconfirmManager& unconfirm_;
  bool isAppStarted = false;
  Action AppStartFunc;
};

}  // namespace rovido
