// The five records that the app keeps between runs. A default-made record is what a fresh install has;
// read() gives nothing for JSON of the wrong shape.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/language.h"
#include "base/time.h"

namespace rovido {

using LanguageSet = PerLanguage<bool>;
LanguageSet readLanguageSet(const Json& json);

struct UserInfo {
  static constexpr const char* fileName = "user_data";
  static std::optional<UserInfo> read(const Json& json);
  Json toJson() const;

  bool isGuest() const { return user_type == "guest"; }
  bool isFacebookUser() const { return user_type == "facebook"; }

  std::optional<Id> id = Id{};
  Id user_id;
  std::string access_token;
  std::optional<std::string> nickname = "";
  std::string user_type = "guest";  // other kinds of member are named by the server
  double language_version = 0;
  std::optional<Language> setting_language;
};

// The server's preference, kept as it came.
struct DeviceSetting {
  static constexpr const char* fileName = "device_data";
  static std::optional<DeviceSetting> read(const Json& json);
  Json toJson() const { return preference; }

  static Json defaults();
  Json preference = defaults();
};

struct AppSetting {
  static constexpr const char* fileName = "app_setting_data";
  static std::optional<AppSetting> read(const Json& json);
  Json toJson() const;

  bool is_phototoon_popup = true;
  bool is_vibrate = false;
  bool visited_home = false;
  bool visited_stamp = false;
};

struct SearchSetting {
  struct Entry {
    std::string keyword;
    DateTime time;
  };

  static constexpr const char* fileName = "app_search_data";
  static constexpr size_t historyLimit = 10;
  static std::optional<SearchSetting> read(const Json& json);
  Json toJson() const;

  std::vector<Entry> history;  // oldest first
  Json recentSearch = Json::array({});
};

struct LanguagePack {
  static constexpr const char* fileName = "language_pack";
  static std::optional<LanguagePack> read(const Json& json);
  Json toJson() const;

  static Json builtInMessages();

  Language default_lang = Language::US;
  std::optional<Language> set_lang;
  LanguageSet supot_lang{{true, true, true, false}};
  LanguageSet supot_res_lang{{true, true, true, false}};
  Json message = builtInMessages();  // message key -> language key -> text
  bool is_crash = false;             // the stored pack was damaged when this run began
};

}  // namespace rovido
