// The older live-chat room's four chat operations, which the server client never had: entering a room,
// hearing its records, and sending a text to it, carried over the second relay client.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "managers/relay_client.h"

namespace rovido {

class ChatRooms final {
 public:
  using Listener = std::function<void(const Json& record)>;

  ChatRooms(const RelayDeps& deps, const RelayAddress& relay, const UserInfo& user);

  // The first one connects.
  void enterChatRoom(const std::string& room_name);
  // Each record that the room's channel carries.
  void setChatRoomCallBack(const std::string& room_name, Listener callback);
  void unSetChatRoomCallBack(const std::string& room_name);
  // A record of `type` "livechat" with the text and the sender.
  void sendLiveChat(const std::string& text, const std::string& room_name);

  const MySocket* client() const { return client_.get(); }

 private:
  void deliver(const Json& record);

  const UserInfo& user_;
  std::unique_ptr<MySocket> client_;
  bool subscribed_ = false;
  std::map<std::string, Listener> callbacks_;
};

}  // namespace rovido
