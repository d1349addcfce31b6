/*
 * Translates the stored records to and from JSON. Each read() first tests for the one thing its
 * record cannot do without and gives nothing if that fails, upon which the store falls back to a
 * default-made record. Past that test, single missing fields get fallbacks of their own. The
 * toJson() side writes what read() expects, so a key or fallback changed on one side must be
 * matched on the other.
 */
#include "store/records.h"

#include "messages/messages.h"

namespace rovido {
namespace {

Json toJson(const LanguageSet& set) {
  Json::Members members;
  for (const Language language : allLanguages) members.emplace_back(languageKey(language), set[language]);
  return Json::object(members);
}

Json toJson(std::optional<Language> language) {
  return language ? Json(std::string(languageKey(*language))) : Json();
}

// A false flag is left absent, which read() takes back through isTrue().
Json trueOrAbsent(bool flag) { return flag ? Json(true) : Json(); }

SearchSetting::Entry readSearchEntry(const Json& json) {
  const Json time = json["time"];
  // Missing date parts become 1 January 1970, so that the calendar sums made on saving have a real
  // date to work with.
  return {json["keyword"].text(),
          {time["year"].integer(1970), time["month"].integer(1), time["day"].integer(1),
           time["hour"].integer(), time["min"].integer(), time["sec"].integer()}};
}

Json toJson(const SearchSetting::Entry& entry) {
  using namespace std::chrono;
  const DateTime& t = entry.time;
  const sys_days date = year(t.year) / t.month / t.day;
  // Both counts start at 0 and get 1 added below. For 1 March 2024, 60 days after New Year, yday
  // is 61; the day is a Friday, encoded as 5, so wday is 6.
  const days sinceNewYear = date - sys_days(year(t.year) / January / 1);
  const Json time = Json::object({{"year", t.year},
                                  {"month", t.month},
                                  {"day", t.day},
                                  {"hour", t.hour},
                                  {"min", t.min},
                                  {"sec", t.sec},
                                  {"wday", static_cast<int>(weekday(date).c_encoding()) + 1},  // 1 is Sunday
                                  {"yday", static_cast<int>(sinceNewYear.count()) + 1}});
  return Json::object({{"keyword", entry.keyword}, {"time", time}});
}

}  // namespace

LanguageSet readLanguageSet(const Json& json) {
  LanguageSet set;
  for (const Language language : allLanguages) set[language] = json[languageKey(language)].isTrue();
  return set;
}

std::optional<UserInfo> UserInfo::read(const Json& json) {
  // Without a textual user_id the whole record is refused, whatever else it holds.
  if (!json["user_id"].optionalText()) return std::nullopt;
  // An absent id or nickname stays unset, which differs from the empty values of a fresh record. A
  // record without a user_type counts as a guest.
  return UserInfo{.id = json["id"].isAbsent() ? std::nullopt : std::optional(json["id"].id()),
                  .user_id = json["user_id"].id(),
                  .access_token = json["access_token"].text(),
                  .nickname = json["nickname"].optionalText(),
                  .user_type = json["user_type"].optionalText().value_or("guest"),
                  .language_version = json["language_version"].number().value_or(0),
                  .setting_language = languageOfKey(json["setting_language"].text())};
}

Json UserInfo::toJson() const {
  return Json::object({{"id", id ? Json(*id) : Json()},
                       {"user_id", user_id},
                       {"access_token", access_token},
                       {"nickname", nickname ? Json(*nickname) : Json()},
                       {"user_type", user_type},
                       {"language_version", language_version},
                       {"setting_language", rovido::toJson(setting_language)}});
}

Json DeviceSetting::defaults() {
  const Json offered = rovido::toJson(LanguageSet{{true, true, false, false}});
  return Json::object({{"scope_certification", 50},
                       {"scope_near", 1500},
                       {"language_supot", offered},
                       {"image_supot", offered}});
}

std::optional<DeviceSetting> DeviceSetting::read(const Json& json) {
  if (!json.isObject()) return std::nullopt;
  // The object is kept whole, so keys that this code does not know survive a save.
  return DeviceSetting{json};
}

std::optional<AppSetting> AppSetting::read(const Json& json) {
  if (!json.isObject()) return std::nullopt;
  // A flag that the file lacks reads as false, even is_phototoon_popup, which is true in a fresh
  // record.
  return AppSetting{.is_phototoon_popup = json["is_phototoon_popup"].isTrue(),
                    .is_vibrate = json["is_vibrate"].isTrue(),
                    .visited_home = json["visited_home"].isTrue(),
                    .visited_stamp = json["visited_stamp"].isTrue()};
}

Json AppSetting::toJson() const {
  return Json::object({{"is_phototoon_popup", is_phototoon_popup},
                       {"is_vibrate", trueOrAbsent(is_vibrate)},
                       {"visited_home", trueOrAbsent(visited_home)},
                       {"visited_stamp", trueOrAbsent(visited_stamp)}});
}

std::optional<SearchSetting> SearchSetting::read(const Json& json) {
  if (!json.isObject()) return std::nullopt;
  SearchSetting setting{.history = json["history"].list(readSearchEntry)};
  // Blank keywords go before the limit is applied, so that they do not push out real ones.
  std::erase_if(setting.history, [](const Entry& entry) { return entry.keyword.empty(); });
  if (setting.history.size() > historyLimit) {
    // The oldest entries stand first and are the ones dropped: of 12, the first 2 go and 10 stay.
    // The size check above keeps end() - historyLimit from falling before begin().
    setting.history.erase(setting.history.begin(), setting.history.end() - historyLimit);
  }
  // Anything but an array leaves the empty array of a fresh record in place.
  if (json["recentSearch"].isArray()) setting.recentSearch = json["recentSearch"];
  return setting;
}

Json SearchSetting::toJson() const {
  std::vector<Json> entries;
  entries.reserve(history.size());
  for (const Entry& entry : history) entries.push_back(rovido::toJson(entry));
  return Json::object(
      {{"recentSearch", recentSearch}, {"history", entries.empty() ? Json() : Json::array(entries)}});
}

Json LanguagePack::builtInMessages() {
  // The message files are decoded once, on the first call; later calls return the same table.
  static const Json messages = [] {
    Json::Members all;
    for (const std::string_view file : messageFiles()) {
      // Chinese is offered only by the server, and comes with its pack.
      for (const auto& [key, texts] : Json::decode(file).members()) {
        all.emplace_back(key, Json::object({{"KR", texts["KR"]}, {"US", texts["US"]}, {"JP", texts["JP"]}}));
      }
    }
    return Json::object(all);
  }();
  return messages;
}

std::optional<LanguagePack> LanguagePack::read(const Json& json) {
  // A pack without messages is refused, so the store goes back to the built-in ones and sets
  // is_crash if the file was there.
  if (json["message"].members().empty()) return std::nullopt;
  return LanguagePack{.default_lang = languageOfKey(json["default_lang"].text()).value_or(Language::US),
                      .set_lang = languageOfKey(json["set_lang"].text()),
                      .supot_lang = readLanguageSet(json["supot_lang"]),
                      .supot_res_lang = readLanguageSet(json["supot_res_lang"]),
                      .message = json["message"]};
}

// is_crash is not written, since it describes only the current run.
Json LanguagePack::toJson() const {
  return Json::object({{"default_lang", rovido::toJson(default_lang)},
                       {"set_lang", set_lang ? rovido::toJson(set_lang) : Json("")},
                       {"supot_lang", rovido::toJson(supot_lang)},
                       {"supot_res_lang", rovido::toJson(supot_res_lang)},
                       {"message", message}});
}

}  // namespace rovido
