// The start-up: one chain of calls under the splash, at the end of which the tabs' root screens open.
#pragma once

#include "routes/start.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class Intro final : public Screen<routes::Intro> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;
  // The home screen has covered this one.
  void afterHide() override;
  void fetchLanguagePack();
  void checkVersion();
  void onVersion(const VersionInfo& info);
  static void openStorePage(Services& app);
  void fetchPreference();
  void identify();
  void logIn();
  void onLogin(const LoginInfo& info);
  void onLoginRefused(const Failure& failure);
  void openTabs(const Regions& regions);
};

}  // namespace rovido::scenes
