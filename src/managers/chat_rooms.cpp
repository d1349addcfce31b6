/*
 * Keeps one listener per room and hands each incoming record to the listener of the room it names.
 * All rooms share one relay client and one subscription, made on the first entry. Without a
 * client, entering and sending do nothing.
 */
#include "managers/chat_rooms.h"

#include "store/records.h"

namespace rovido {

ChatRooms::ChatRooms(const RelayDeps& deps, const RelayAddress& relay, const UserInfo& user)
    : user_(user), client_(MySocket::make(deps, relay, user)) {}

void ChatRooms::enterChatRoom(const std::string& room_name) {
  if (!client_) return;
  // The flag flips on the first entry, so later rooms add no second subscription that would
  // deliver records twice. The callback holds this object's address, so the object must stay where
  // it is from then on.
  if (!std::exchange(subscribed_, true)) {
    client_->subscribe({.callback = [this](const Json& record) { deliver(record); }});
  }
  client_->enterChatRoom(room_name);
}

void ChatRooms::setChatRoomCallBack(const std::string& room_name, Listener callback) {
  callbacks_[room_name] = std::move(callback);
}

void ChatRooms::unSetChatRoomCallBack(const std::string& room_name) { callbacks_.erase(room_name); }

void ChatRooms::sendLiveChat(const std::string& text, const std::string& room_name) {
  if (!client_) return;
  client_->publish(Json::object(
      {{"type", "livechat"}, {"message", text}, {"user_id", user_.user_id}, {"room_name", room_name}}));
}

// A record names its room; the listener may unset itself.
void ChatRooms::deliver(const Json& record) {
  const auto callback = callbacks_.find(record["room_name"].text());
  if (callback == callbacks_.end()) return;
  // Works on a copy, because unsetting erases the map entry and would destroy the function while
  // it runs.
  const Listener listener = callback->second;
  listener(record);
}

}  // namespace rovido
