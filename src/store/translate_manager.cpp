/*
 * Chooses the language for texts and pictures and looks messages up in the pack. A message goes
 * from lookUp() through getLocalString(), which picks the language, to getValueMach(), which fills
 * in the nickname; getMach() and getMachOne() then add the caller's values.
 */
#include "store/translate_manager.h"

#include "base/text.h"

namespace rovido {

LocalString readLocalString(const Json& json) {
  LocalString texts;
  for (const Language language : allLanguages) texts[language] = json[languageKey(language)].text();
  return texts;
}

// The language fields are copies and do not follow later changes to the pack record. Messages and
// the nickname are read through references, so both records must outlive this object.
TranslateManager::TranslateManager(const LanguagePack& LANG, const UserInfo& USER_INFO,
                                   std::string localeLanguage)
    : SUPOT_LANG(LANG.supot_lang),
      RES_LANGUAGE(LANG.supot_res_lang),
      SET_LANGUAGE(LANG.set_lang),
      DEFAULT_LANG(LANG.default_lang),
      LANGUAGE(std::move(localeLanguage)),
      pack_(LANG),
      user_(USER_INFO) {}

Language TranslateManager::getLangCode() const {
  // The user's choice comes first, then the phone's language, each only if supported. The default
  // is used without that check.
  if (SET_LANGUAGE && SUPOT_LANG[*SET_LANGUAGE]) return *SET_LANGUAGE;
  const Language ofPhone = languageToLocal(LANGUAGE);
  return SUPOT_LANG[ofPhone] ? ofPhone : DEFAULT_LANG;
}

Language TranslateManager::getResLangCode() const {
  return RES_LANGUAGE[getLangCode()] ? getLangCode() : DEFAULT_LANG;
}

Language TranslateManager::languageToLocal(std::string_view code) const {
  for (const Language language : allLanguages) {
    if (CODE(language) == code) return language;
  }
  return DEFAULT_LANG;
}

std::string_view TranslateManager::localToLanguage(std::string_view key) const {
  return CODE(languageOfKey(key).value_or(DEFAULT_LANG));
}

std::string TranslateManager::getMessage(std::string_view key) const {
  return getValueMach(lookUp(key).value_or("-"));
}

std::string TranslateManager::getMach(std::string_view key, const std::vector<std::string>& values) const {
  // In one pass, so that a placeholder inside a value stays as it stands.
  const std::string message = getMessage(key);
  std::string filled;
  for (std::string_view rest = message; !rest.empty();) {
    size_t used = 0;
    for (size_t i = 0; rest.front() == '{' && i < values.size() && used == 0; ++i) {
      const std::string placeholder = "{val" + std::to_string(i + 1) + "}";
      // The closing brace is part of the match, so {val1} does not match the start of {val10}.
      if (!rest.starts_with(placeholder)) continue;
      filled += values[i];
      used = placeholder.size();
    }
    // No placeholder starts here, so one character is copied and used becomes 1. With the values
    // "a" and "{val1}", the message "{val2}!" gives "{val1}!": six characters are skipped, then
    // "!" is copied.
    if (used == 0) filled += rest[used++];
    rest.remove_prefix(used);
  }
  return filled;
}

std::string TranslateManager::getMachOne(std::string_view key, std::string_view value) const {
  return getValueMach(replaceAll(getMessage(key), "{val}", value));
}

std::string TranslateManager::getValueMach(std::string_view text) const {
  constexpr std::string_view placeholder = "{USER_NICK_NAME}";
  if (text.find(placeholder) == std::string_view::npos) return std::string(text);
  // The member word stands in only for an unset nickname, not an empty one. It comes from lookUp()
  // because getMessage() would return here and could recurse without end.
  return replaceAll(text, placeholder, user_.nickname ? *user_.nickname : lookUp("member").value_or("-"));
}

std::string TranslateManager::getLocalString(const LocalString& texts) const {
  for (const Language language : {getLangCode(), DEFAULT_LANG}) {
    if (!texts[language].empty()) return texts[language];
  }
  // The last resort, which may itself be empty.
  return texts[Language::KR];
}

std::optional<std::string> TranslateManager::lookUp(std::string_view key) const {
  const Json entry = pack_.message[key];
  // An entry whose texts are all empty still counts as found.
  if (entry.isObject()) return getLocalString(readLocalString(entry));
  keyMissed(key);
  return std::nullopt;
}

}  // namespace rovido
