#include "scenes/settings/setting_app.h"

namespace rovido::scenes {

void SettingApp::create() {
  SettingsRows rows = newSubFrame(*this, app.getMessage("app_setting"));
  addSwitch(rows, app.getMessage("vibrate"), &AppSetting::is_vibrate);
  addSwitch(rows, app.getMessage("phototoon_popup"), &AppSetting::is_phototoon_popup);
}

// Each change is saved at once, with the rest of the record.
void SettingApp::addSwitch(SettingsRows& rows, const std::string& label, bool AppSetting::*key) {
  rows.addMarkRow(label, SettingMark::Kind::toggle, app.stores.APP_SETTING.*key,
                  {*this, [this, key](bool on) {
                     app.stores.APP_SETTING.*key = on;
                     app.stores.AppSettingManager.save();
                   }});
}

}  // namespace rovido::scenes
