// The current language, and the texts of the language pack in it.
#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "store/records.h"

namespace rovido {

using LocalString = PerLanguage<std::string>;
LocalString readLocalString(const Json& json);

class TranslateManager {
 public:
  TranslateManager(const LanguagePack& LANG, const UserInfo& USER_INFO, std::string localeLanguage);

  Language getLangCode() const;
  // The language of the pictures.
  Language getResLangCode() const;
  Language languageToLocal(std::string_view code) const;
  std::string_view localToLanguage(std::string_view key) const;

  // "-" for a key that the pack lacks.
  std::string getMessage(std::string_view key) const;
  // Fills {val1}, {val2} and so on; or, given one value by itself, {val}.
  std::string getMach(std::string_view key, const std::vector<std::string>& values) const;
  std::string getMachOne(std::string_view key, std::string_view value) const;
  // Fills {USER_NICK_NAME}.
  std::string getValueMach(std::string_view text) const;
  std::string getLocalString(const LocalString& texts) const;

  LanguageSet SUPOT_LANG;
  LanguageSet RES_LANGUAGE;
  std::optional<Language> SET_LANGUAGE;
  const Language DEFAULT_LANG;
  const std::string LANGUAGE;  // the phone's locale code

  mutable Signal<std::string_view> keyMissed;

 private:
  std::optional<std::string> lookUp(std::string_view key) const;

  const LanguagePack& pack_;
  const UserInfo& user_;
};

}  // namespace rovido
