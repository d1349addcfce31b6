#include "scenes/settings/setting_language.h"

#include "managers/restart.h"
#include "ui/dialogs.h"

namespace rovido::scenes {

void SettingLanguage::create() {
  SettingsRows rows = newSubFrame(*this, app.getMessage("language"));
  const Language inUse = app.translate.getLangCode();
  for (const Language language : allLanguages) {
    if (!app.translate.SUPOT_LANG[language]) continue;
    const std::string label = app.getMessage("setting_" + std::string(languageKey(language)));
    marks_[language] = rows.addMarkRow(label, SettingMark::Kind::radio, language == inUse,
                                       {*this, [this, language](bool state) {
                                          // The marks show the language in use until the app starts again.
                                          if (marks_[language]) marks_[language]->show(!state);
                                          choose(language);
                                        }});
  }
}

void SettingLanguage::choose(Language language) {
  if (language == app.translate.getLangCode()) return;
  showConfrm(*this, {.text = app.getMessage("change_language"),
                     .okCallBack = [this, language] { change(language); }});
}

// From the saving on, texts and the language of every request are the new one's, also when the server
// refuses it.
void SettingLanguage::change(Language language) {
  app.translate.SET_LANGUAGE = language;
  app.stores.LANG.set_lang = language;
  app.stores.LocalizeManager.save();
  app.RVN.setLanguage({.owner = *this,
                       .hold = app.LoadingLayer.hold(),
                       .onOk = [this] { app.restart.softRestart({.stopsTracking = false}); },
                       .onErr = ignoreFailure});
}

}  // namespace rovido::scenes
