#include "app/app.h"

#include "app/route_table.h"
#include "components/services.h"
#include "managers/analytics.h"
#include "managers/enterprise.h"
#include "managers/event_manager.h"
#include "managers/image_cache.h"
#include "managers/location_manager.h"
#include "managers/payment_road.h"
#include "managers/permission_manager.h"
#include "managers/published.h"
#include "managers/push_callback.h"
#include "managers/restart.h"
#include "managers/runtime_manager.h"
#include "managers/scene_link.h"
#include "managers/social_login.h"
#include "managers/tracking_manager.h"
#include "managers/unconfirm_manager.h"
#include "routes/start.h"
#include "ui/buttons.h"
#include "ui/server_down.h"

namespace rovido {

// Every service, each built from those above it. One that needs a later one gets a hook.
struct App::Configuration final : Owner {
  Configuration(const Phone& phone, BuildSettings settings) : phone(phone), settings(std::move(settings)) {}

  ApiClient::Hooks clientHooks() {
    return {.position = [this] { return location.reportedPosition(); },
            .serverDown = [this](const ServerStateInfo& info) { onServerDown(info); },
            .refreshUnconfirmed = [this] { unconfirm.refresh(); }};
  }

  UiHooks uiHooks() {
    return {.screenOpened = [this](std::string_view path) { myGA.track(path); },
            .gpsState = [this] { return location.gpsState(); },
            .locationDenied =
                [this] { return permissions.deniedPermission(Permission::ACCESS_COARSE_LOCATION); }};
  }

  void onServerDown(const ServerStateInfo& info) {
    tracking.stop();
    tracking.emptyQueues();
    showServerDown(ui, info.server_down_title, info.server_down_content);
  }

  const Phone phone;
  const BuildSettings settings;
  Stores stores{phone.files};
  TranslateManager translate{stores.LANG, stores.USER_INFO, phone.system.info().localeLanguage};
  Alerts alerts{phone.widgets, phone.system, translate};
  RovidoNetwork RVN{phone, settings, stores, translate, alerts, clientHooks()};
  ImageCache images{phone, settings, RVN};
  Ui ui{phone, stores, translate, alerts, uiHooks()};
  Published published;
  RuntimeManager runtime;
  Analytics myGA{phone, settings, RVN.ARCHITECT_INFO.version};
  Enterprise EP{ui, settings};
  LocationManager location{phone, ui.scheduler, runtime, EP};
  PermissionManager permissions{ui};
  UnconfirmManager unconfirm{RVN, ui};
  SocialLogin social{ui, RVN, settings};
  EventManager events{ui, myGA, unconfirm};
  SceneLink SL{RVN, ui, EP};
  PaymentRoad paymentRoad{RVN, ui, EP, events, alerts};
  PushCallback push{ui, SL, unconfirm};
  TrackingManager tracking{RVN, ui, settings, location, runtime, SL};
  Restart restart{ui, published, tracking, social};

  Services services{.phone = phone,
                    .settings = settings,
                    .stores = stores,
                    .USER_INFO = stores.USER_INFO,
                    .translate = translate,
                    .alerts = alerts,
                    .RVN = RVN,
                    .images = images,
                    .ui = ui,
                    .LoadingLayer = ui.LoadingLayer,
                    .published = published,
                    .runtime = runtime,
                    .events = events,
                    .location = location,
                    .permissions = permissions,
                    .unconfirm = unconfirm,
                    .social = social,
                    .EP = EP,
                    .SL = SL,
                    .paymentRoad = paymentRoad,
                    .tracking = tracking,
                    .restart = restart,
                    .push = push};
};

App::App(const Phone& phone, const BuildSettings& settings) {
  fixScreenSize(phone.system.info().screenPixels);
  config_ = std::make_unique<Configuration>(phone, settings);
  addScreens(services());
  phone.fonts.setLanguage(config_->translate.getLangCode());
  phone.push.init(settings.pushServiceId, settings.pushSenderNumber,
                  {*config_, [this](const PushMessage& message) {
                     config_->push.DidReceiveRemoteNotification(message);
                   }});
}

// The screens go first, while every service that they may use in going is still there.
App::~App() { config_->ui.removeEverything(); }

Services& App::services() { return config_->services; }

bool App::isStill() const { return !config_->ui.needsPaint() && !config_->ui.scheduler.busy(); }

size_t App::listenerCount() const {
  return config_->ui.frameEnded.size() + config_->runtime.listenerCount() + config_->social.listenerCount() +
         config_->tracking.CERTIFICATION_CALLBACK.size();
}

void App::start() {
  Services& app = services();
  app.phone.system.apply({.statusBarHidden = true,
                          .idleTimer = false,
                          .frontCamera = true,
                          .scalesNativeFonts = false,
                          .locationThreshold = 10,
                          .locationAccuracy = 10});
  app.images.clearTempDir();
  app.ui.IntroLayer.show();
  if (app.phone.system.info().OS == Os::desktop) addDesktopBackButton();
  app.phone.push.idsAvailable({*config_, [&app](const PushIds& ids) {
                                 app.RVN.PLAYER_ID = ids.playerId;
                                 app.RVN.PUSH_ID = ids.pushToken;
                               }});
  app.ui.mc_home.go(routes::Intro{});
}

void App::addDesktopBackButton() {
  const std::string picture = "images/tmp/btn_back.png";
  Group& button = newButton(config_->ui.root(), picture, picture, [this] { keyEvent({}); });
  button.place(Anchor::bottomLeft, {20_h, screen().h - 100_h}).setAlpha(0.3);
}

void App::systemEvent(const SystemEvent& event) {
  using enum SystemEvent::Type;
  if (event.type == applicationStart) start();
  if (event.type == applicationSuspend) config_->permissions.onSuspend();
  if (event.type == applicationResume) config_->permissions.onResume();
  config_->events.systemEventHandler(event);
}

bool App::keyEvent(const KeyEvent& event) { return config_->events.keyEventHandler(event); }
void App::touch(TouchPhase phase, Point point) { config_->ui.touch(phase, point); }
void App::wheel(Point point, Point delta) { config_->ui.wheel(point, delta); }
void App::paint(Canvas& canvas) { config_->ui.paint(canvas); }

bool App::frame() {
  Ui& ui = config_->ui;
  ui.fonts.setLanguage(config_->translate.getLangCode());
  config_->runtime.runFrame(ui.scheduler.now());
  ui.frame();
  return ui.needsPaint();
}

}  // namespace rovido
