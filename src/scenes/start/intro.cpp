/*
 * Runs the start-up as a chain of server calls in which each success handler starts the next step:
 * language pack, version check, preference, login, regions. A guest sign-up comes before login
 * when no usable identity is stored. The calls name this screen as their owner, and the splash
 * progress climbs from 0.2 to 1 along the way. A forced update or a refused login leaves the
 * chain, so openTabs() is not reached from there.
 */
#include "scenes/start/intro.h"

#include "managers/published.h"
#include "routes/account.h"
#include "routes/course.h"
#include "routes/experience.h"
#include "routes/home.h"
#include "routes/mypage.h"
#include "routes/stamp.h"
#include "scenes/start/tabs.h"

namespace rovido::scenes {

void Intro::create() {
  permitAlarm = {.pop = false, .push = false};
  tabBar = TabBarMode::untouched;
}

void Intro::afterShow() {
  app.ui.setBackground(COLOR::BACKGROUND);
  buildTabBar(app);
  fetchLanguagePack();
}

void Intro::afterHide() { stack().removeScene(*this); }

void Intro::fetchLanguagePack() {
  app.ui.IntroLayer.setProgress(0.2);
  // The flag is true when a pack file existed at launch but could not be read, and false on a
  // fresh install.
  app.RVN.getLanguagePack(app.stores.LANG.is_crash, {.owner = *this, .onOk = [this] { checkVersion(); }});
}

void Intro::checkVersion() {
  app.ui.IntroLayer.setProgress(0.4);
  const auto onErr = [this](const Failure& failure) {
    app.alerts.showFatal(failure.response.empty() ? app.getMessage("net_error") : failure.response);
  };
  app.RVN.versionCheck(
      {.owner = *this, .onOk = [this](const VersionInfo& info) { onVersion(info); }, .onErr = onErr});
}

void Intro::onVersion(const VersionInfo& info) {
  using enum VersionInfo::State;
  // The question outlives this screen when the start-up goes on behind it.
  const Callback<> update{app.alerts, [&app = app] { openStorePage(app); }};
  // Returning here ends the chain: yes opens the store page, no ends the app, and neither leads on
  // to fetchPreference().
  if (info.state == forcedUpdate) {
    app.alerts.ask(app.translate.getMach("new_version_warning", {info.new_version}), update,
                   app.alerts.exitAction());
    return;
  }
  if (info.state == optionalUpdate) {
    // Nothing waits for this answer; the preference is fetched at once.
    app.alerts.ask(app.translate.getMach("new_version", {info.new_version}), update);
  }
  fetchPreference();
}

// Needs only the services, because the alert's button may be pressed after this screen has gone.
void Intro::openStorePage(Services& app) {
  System& system = app.phone.system;
  if (system.info().OS == Os::android) system.openUrl("market://details?id=com.hln.rovido&hl=ko");
  if (system.info().OS == Os::iphone) system.openUrl(app.settings.appStorePage);
}

void Intro::fetchPreference() {
  app.ui.IntroLayer.setProgress(0.6);
  app.RVN.getPreference({.owner = *this, .onOk = [this] { identify(); }});
}

void Intro::identify() {
  // A fresh record has an empty token, so a first run signs up as a guest.
  if (app.USER_INFO.user_id && !app.USER_INFO.access_token.empty()) return logIn();
  app.RVN.signupGuest({.owner = *this, .onOk = [this](const Identity&) { logIn(); }});
}

void Intro::logIn() {
  app.ui.IntroLayer.setProgress(0.8);
  app.RVN.login({.owner = *this,
                 .onOk = [this](const LoginInfo& info) { onLogin(info); },
                 .onErr = [this](const Failure& failure) { onLoginRefused(failure); }});
}

void Intro::onLogin(const LoginInfo& info) {
  app.ui.IntroLayer.setProgress(0.9);
  if (!info.analysis_info.empty()) app.published.ANALYSIS = info.analysis_info;
  app.ui.IMG_DIR = imageFolder(app.translate.getResLangCode());
  // The chain goes on below, so the tabs open underneath the nickname screen.
  if (!app.USER_INFO.isGuest() && !info.user_info.hasNickname()) {
    app.ui.currentScene = &app.ui.mc_nickname;
    app.go(routes::NicknameStart{}, {.tran = Transition::past});
  }
  app.RVN.getRegion({.owner = *this, .onOk = [this](const Regions& regions) { openTabs(regions); }});
}

void Intro::onLoginRefused(const Failure& failure) {
  app.alerts.showText(failure.words(app.translate), {}, "complete");
  app.ui.currentScene = &app.ui.mc_nickname;
  app.go(routes::Login{}, {.tran = Transition::common});
  app.ui.IntroLayer.hide();
}

void Intro::openTabs(const Regions& regions) {
  Ui& ui = app.ui;
  ui.IntroLayer.setProgress(1);
  // Published before the root screens open.
  app.published.REGION_DATA = regions.region_info;
  app.published.NEW_REGION_DATA = regions.new_region_info;
  ui.mc_home.go(routes::Home{});
  ui.mc_travel.go(routes::Course{});
  ui.mc_stamp.go(routes::Stamp{});
  ui.mc_travel_goods.go(routes::TravelGoods{});
  ui.mc_mypage.go(routes::Mypage{});
}

}  // namespace rovido::scenes
