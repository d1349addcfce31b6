// The app's own options, kept on the phone: vibration and the photo comic on a content's first show.
#pragma once

#include "routes/settings.h"
#include "scenes/settings/sub_frame.h"

namespace rovido::scenes {

class SettingApp final : public SettingSubScreen<routes::SettingApp> {
 public:
  using SettingSubScreen::SettingSubScreen;

 private:
  void create() override;
  void addSwitch(SettingsRows& rows, const std::string& label, bool AppSetting::*key);
};

}  // namespace rovido::scenes
