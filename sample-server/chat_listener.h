// Serves the chat relay on a loopback TCP port, on a thread of its own, for as long as it lives. A connection
// that does not subscribe, or goes silent, is closed after the while that limits.h gives it.
#pragma once

#include <memory>

#include "sample-server/chat_relay.h"
#include "sample-server/limits.h"

namespace rovido::sample {

class ChatListener {
 public:
  static constexpr int defaultPort = 1337;

  // Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
  ChatListener(ChatRelay& relay, int port, ChatLimits limits = {});
  ~ChatListener();

  int port() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rovido::sample
