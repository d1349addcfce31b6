// The settings menu: the account, the app's options and the service's screens, and the log-out.
#pragma once

#include "routes/settings.h"
#include "scenes/screen.h"
#include "ui/settings_rows.h"

namespace rovido {
class ListView;
}

namespace rovido::scenes {

class Setting final : public Screen<routes::Setting> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void afterShow() override;
  void beganHide() override;

  void addAccountSection(SettingsRows& rows);
  void addServiceSection(SettingsRows& rows);
  void addSupportSection(SettingsRows& rows);
  void addLeavingSection(SettingsRows& rows);
  // Fetches a list under the overlay, then opens its screen with it.
  template <class Route, class Item>
  void openWithList(void (RovidoNetwork::*fetch)(Reply<FirstThousand<Item>>), std::vector<Item> Route::*list);
  void openTerms();
  void logOut();

  Weak<ListView> list_;
  Weak<DisplayObject> noticeBadge_;
};

}  // namespace rovido::scenes
