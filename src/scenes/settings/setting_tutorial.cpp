#include "scenes/settings/setting_tutorial.h"

#include "components/tutorial.h"

namespace rovido::scenes {
namespace {

// The whole row opens it.
void addTutorialRow(SettingsRows& rows, const std::string& label, Action open) {
  setAction(rows.addValueRow(label, "").row, std::move(open));
}

}  // namespace

void SettingTutorial::create() {
  SettingsRows rows = newSubFrame(*this, app.getMessage("setting_title_tutorial"));
  addTutorialRow(rows, app.getMessage("setting_checkin_mainmenu"),
                 [this] { showTutorial(app, Tutorial::checkin); });
  // Once seen here, the stamp tab's first press needs no tutorial of its own.
  addTutorialRow(rows, app.getMessage("setting_stamp_tour"), [this] {
    showTutorial(app, Tutorial::stamptour, [&app = app] {
      AppSetting& setting = app.stores.APP_SETTING;
      if (setting.visited_stamp) return;
      setting.visited_stamp = true;
      app.stores.AppSettingManager.save();
    });
  });
}

}  // namespace rovido::scenes
