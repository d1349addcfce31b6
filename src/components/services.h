// Everything a screen or a component may use, built once by the app.
#pragma once

#include "api/rovido_network.h"
#include "store/alerts.h"
#include "store/build_settings.h"
#include "store/stores.h"
#include "ui/ui.h"

namespace rovido {

class Enterprise;
class EventManager;
class ImageCache;
class LocationManager;
class PaymentRoad;
class PermissionManager;
class PushCallback;
class Restart;
class RuntimeManager;
class SceneLink;
class SocialLogin;
class TrackingManager;
class UnconfirmManager;
struct Published;

struct Services {
  std::string getMessage(std::string_view key) const { return translate.getMessage(key); }
  // The language's key as it goes into an address.
  std::string langKey() const { return std::string(languageKey(translate.getLangCode())); }

  // The current stack's; null while there is none.
  SceneObject* topScreen() const { return ui.currentScene ? ui.currentScene->top() : nullptr; }
  // Opens a screen on the current stack.
  template <class Route>
  void go(Route route, GoOptions options = {}) const {
    if (ui.currentScene) ui.currentScene->go(std::move(route), std::move(options));
  }

  const Phone& phone;
  const BuildSettings& settings;
  Stores& stores;
  UserInfo& USER_INFO;
  TranslateManager& translate;
  Alerts& alerts;
  RovidoNetwork& RVN;
  ImageCache& images;
  Ui& ui;
  LoadingOverlay& LoadingLayer;
  Published& published;
  RuntimeManager& runtime;  // what runs on every frame
  EventManager& events;
  LocationManager& location;
  PermissionManager& permissions;
  UnconfirmManager& unconfirm;
  SocialLogin& social;
  Enterprise& EP;
  SceneLink& SL;
  PaymentRoad& paymentRoad;  // from checkout to the order sheet
  TrackingManager& tracking;
  Restart& restart;
  PushCallback& push;
};

}  // namespace rovido
