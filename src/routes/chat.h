// The live-chat rooms.
#pragma once

#include <string_view>

#include "api/chat.h"

namespace rovido::routes {

struct Livechat {
  static constexpr std::string_view path = "scenes.sc_livechat";
  static Livechat read(const Json& params);

  // Each param is read on its own: one that is absent leaves its member default-constructed.
  Id content_id;
  LiveChatInfo live_chat_info;
};

struct LivechatOld {
  static constexpr std::string_view path = "scenes.sc_livechat_old";
  static LivechatOld read(const Json& params);

  ChatRoomInfo room_info;
  // Empty if the param is absent, otherwise one entry for each JSON item.
  std::vector<PreMessage> pre_message;
};

}  // namespace rovido::routes
