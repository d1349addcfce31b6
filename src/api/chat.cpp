/*
 * Turns chat records from JSON into structs and back, and makes JSON text fit for a relay frame.
 * One table of type words serves both directions, so a known type is written with the word it was
 * read from.
 */
#include "api/chat.h"

#include "api/reading.h"

namespace rovido {
namespace {

constexpr std::pair<std::string_view, ChatMessage::Type> typeCodes[] = {
    {"message", ChatMessage::Type::message}, {"data", ChatMessage::Type::data}};

std::string_view typeCode(ChatMessage::Type type) {
  for (const auto& [code, known] : typeCodes) {
    if (known == type) return code;
  }
  // A message read with an unknown type goes out as "other", since its original word is not kept.
  return "other";
}

}  // namespace

ChatMessage ChatMessage::read(const Json& json) {
  return {.sent_user_id = json["sent_user_id"].text(),
          .channel_id = json["channel_id"].id(),
          .message = json["message"].text(),
          .type = readCode(json["type"], {typeCodes[0], typeCodes[1]}, Type::other),
          .reg_date = json["reg_date"].text(),
          .reg_month = json["reg_month"].text(),
          .reg_day = json["reg_day"].text(),
          .reg_time = json["reg_time"].text()};
}

Json ChatMessage::toJson() const {
  return Json::object({{"sent_user_id", sent_user_id},
                       {"channel_id", channel_id},
                       {"message", message},
                       {"type", std::string(typeCode(type))}});
}

LiveChatInfo LiveChatInfo::read(const Json& json) {
  return {.channel_info = {json["channel_info"]["id"].id()},
          .previous_chat = json["previous_chat"].list(ChatMessage::read)};
}

std::string frameSafe(const std::string& json) {
  std::string safe;
  safe.reserve(json.size());
  for (const char c : json) {
    if (c == '_') {
      safe += "\\u005f";
    } else {
      safe += c;
    }
  }
  return safe;
}

}  // namespace rovido
