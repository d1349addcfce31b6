// The records of live chat, as they travel through the chat relay inside its JSON frames.
#pragma once

#include <string>
#include <vector>

#include "base/id.h"
#include "base/json.h"

namespace rovido {

struct ChatMessage {
  enum class Type { message, data, other };

  static ChatMessage read(const Json& json);
  // The fields that a sender fills in.
  Json toJson() const;

  std::string sent_user_id;
  Id channel_id;        // a text or a number, as the connection was given it
  std::string message;  // for `data`, the JSON text of a record
  Type type = Type::message;
  // On records that come from the relay or with a room: when it was sent.
  std::string reg_date;  // compared as a text
  std::string reg_month;
  std::string reg_day;
  std::string reg_time;
  bool is_me = false;  // set by the room that draws it
};

// A live-chat room's channel and what it has already carried.
struct LiveChatInfo {
  struct ChannelInfo {
    Id id;
  };

  static LiveChatInfo read(const Json& json);

  ChannelInfo channel_info;
  std::vector<ChatMessage> previous_chat;
};

// The older room's.
struct ChatRoomInfo {
  static ChatRoomInfo read(const Json& json) { return {json["room_name"].text()}; }

  std::string room_name;
};

struct PreMessage {
  static PreMessage read(const Json& json) { return {json["user_id"].id(), json["message"].text()}; }

  Id user_id;
  std::string message;
};

// JSON as it may go into a frame: every `_` of it, which can stand only inside a text, as \u005f.
std::string frameSafe(const std::string& json);

}  // namespace rovido
