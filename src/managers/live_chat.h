// The chat connection of a live-chat room: one channel of the relay, with chat records going both ways.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "api/chat.h"
#include "managers/relay_client.h"

namespace rovido {

struct BuildSettings;

// Where the build's relay is.
RelayAddress chatRelay(const BuildSettings& settings);

// `libs.LiveChat`.
class LiveChat final {
 public:
  struct Options {
    Id channel;
    // Each record that arrives, in the order of the frames, from within the per-frame event.
    std::function<void(const ChatMessage&)> receiveCallBack;
  };

  // None, after a line in the log, without a channel that can be named to the relay, or without a relay. The
  // connection is made even when the subscribe fails; its first later command tries again.
  static std::unique_ptr<LiveChat> newConnect(const RelayDeps& deps, const RelayAddress& relay,
                                              const UserInfo& user, Options options);

  LiveChat(const RelayDeps& deps, const RelayAddress& relay, const UserInfo& user, Options options);

  // A chat text, trimmed at both ends.
  void send(const std::string& text);
  // A record, as JSON text inside the chat record.
  void sendData(const Json& record);
  void suspend() { client_.suspend(); }
  void resume() { client_.resume(); }
  void quitConnect() { client_.unsubscribe(); }

  const Parlox& client() const { return client_; }

  const std::string ip;
  const int port;
  const Id channel;
  const Id user_id;  // the user's when the connection was made

 private:
  void sendMessage(ChatMessage message);

  Parlox client_;
};

}  // namespace rovido
