// An item named by its kind and its id, as banners and push messages name it.
#pragma once

#include "base/json.h"

namespace rovido {

enum class ElementType {
  featured,
  course,
  stamp,
  weblink,
  content,
  review,
  user_home,
  order_sheet,
  order,
  bundle,
  other
};

ElementType readElementType(const Json& json);
// The server's word for a type; empty for `other`.
std::string codeOf(ElementType type);

// The data that arrives with a push message.
struct PushData {
  enum class AlramType { chat, system, admin, other };

  static PushData read(const Json& json);

  AlramType alram_type = AlramType::other;
  ElementType element_type = ElementType::other;
  Id element_id;
  bool stacked_notifications = false;  // several messages were delivered as this one
};

}  // namespace rovido
