// The settings and their screens, the notices, the questions, the contact form and the notifications.
#pragma once

#include <string_view>

#include "api/support.h"

namespace rovido::routes {

// A route with neither fields nor a read function: its path says which screen to open, and nothing
// is handed over.
struct Setting {
  static constexpr std::string_view path = "scenes.sc_setting";
};

struct SettingApp {
  static constexpr std::string_view path = "scenes.sc_setting_app";
};

struct SettingPush {
  static constexpr std::string_view path = "scenes.sc_setting_push";
  // Static, so a route can be made straight from JSON parameters without an instance to start
  // from; the filled route comes back by value.
  static SettingPush read(const Json& params);

  // Empty unless filled, so SettingPush{} carries no rows.
  std::vector<PushInfo> push_info;
};

struct SettingLanguage {
  static constexpr std::string_view path = "scenes.sc_setting_language";
};

struct SettingTutorial {
  static constexpr std::string_view path = "scenes.sc_setting_tutorial";
};

// Carries the whole list, where NoticeDetail carries one record. Both call the field notice_info,
// so only its type tells them apart.
struct Notice {
  static constexpr std::string_view path = "scenes.sc_notice";
  static Notice read(const Json& params);

  std::vector<NoticeInfo> notice_info;
};

struct NoticeDetail {
  static constexpr std::string_view path = "scenes.sc_notice_detail";
  static NoticeDetail read(const Json& params);

  NoticeInfo notice_info;
};

// Paired with FaqDetail in the same way: the list here, one entry there, both under the name
// faq_info.
struct Faq {
  static constexpr std::string_view path = "scenes.sc_faq";
  static Faq read(const Json& params);

  std::vector<FaqInfo> faq_info;
};

struct FaqDetail {
  static constexpr std::string_view path = "scenes.sc_faq_detail";
  static FaqDetail read(const Json& params);

  FaqInfo faq_info;
};

struct Contact {
  static constexpr std::string_view path = "scenes.sc_contact";
};

// The older form, with the text typed in place.
struct InfoContact {
  static constexpr std::string_view path = "scenes.sc_info_contact";
};

// Carries no notifications: there is no field to put them in.
struct Alram {
  static constexpr std::string_view path = "scenes.sc_alram";
};

}  // namespace rovido::routes
