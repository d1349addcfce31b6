// The records of the settings, the notices, the questions and the notifications.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/item_link.h"

namespace rovido {

// One kind of push message that the user may turn off.
struct PushInfo {
  static PushInfo read(const Json& json);

  Id id;
  std::string title;  // a message key
  bool is_state = false;
};

// An item that a notice or a notification leads to.
struct ItemTarget {
  ElementType element_type = ElementType::other;
  Id id;
};

struct NoticeInfo {
  static NoticeInfo read(const Json& json);

  Id id;
  std::string title;
  std::string update_date;
  bool is_read = false;
  std::vector<std::string> image;  // addresses, in order
  std::string content;
  // None where `link` is "", false or absent.
  std::optional<ItemTarget> link;
};

struct FaqInfo {
  static FaqInfo read(const Json& json);

  std::string title;
  std::string content;
};

struct AlramInfo {
  static AlramInfo read(const Json& json);

  bool isFromService() const { return from_user_id.text == "admin"; }

  Id id;
  bool is_read = false;
  Id from_user_id;
  std::string from_user_nickname;
  std::string message;
  std::optional<std::string> message_key;
  std::string send_date;
  // None where the server sent no `data`: a notification that leads nowhere.
  std::optional<ItemTarget> data;
};

}  // namespace rovido
