// Serves the chat relay on a loopback TCP port, on a thread of its own, for as long as it lives.
#pragma once

#include <cstddef>
#include <memory>

#include "sample-server/chat_relay.h"

namespace rovido::sample {

class ChatListener {
 public:
  static constexpr int defaultPort = 1337;
  // The connections served at once; the next ones wait to be accepted until one of them ends.
  static constexpr size_t largestClients = 16;

  // Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
  ChatListener(ChatRelay& relay, int port);
  ~ChatListener();

  int port() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rovido::sample
