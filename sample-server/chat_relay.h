// The chat relay that the live-chat rooms talk to, as bytes in and bytes out for each connection. The apps'
// connections subscribe to a channel by name, or enter a room; each record published on a channel reaches its
// connections with the time of its arrival added. chat_listener.h gives it a TCP port.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rovido::sample {

class ChatRelay {
 public:
  struct Options {
    std::function<std::time_t()> now;  // empty: the system's clock
  };
  using ConnectionId = uint64_t;

  // A command that has not ended within this much input is taken for garbage.
  static constexpr size_t largestCommand = 64 << 10;
  // A connection whose output grows past this much, unread, is dropped.
  static constexpr size_t largestOutput = 1 << 20;
  // What all connections together keep of their unfinished commands, their unread output and what they hold
  // while suspended: past it, the connection that keeps the most is dropped, until they are within it again.
  static constexpr size_t largestBuffered = 32 << 20;
  // What a channel's history and a suspended connection keep at most; the oldest records go first.
  static constexpr size_t keptRecords = 200;
  // Besides the count: the bytes of a history's JSON texts, and of the frames that a suspended connection
  // holds. The latter stays below the output bound, so that a resume alone never passes it.
  static constexpr size_t keptHistoryBytes = 256 << 10;
  static constexpr size_t heldBytes = 512 << 10;
  // The channels whose histories are kept; past it, the history least recently published to or read is
  // forgotten.
  static constexpr size_t keptChannels = 16;

  explicit ChatRelay(Options options = {});
  ~ChatRelay();

  // All of these may be called from several threads at once.
  ConnectionId open();
  // Bytes that a connection has sent. False once the relay has dropped the connection, for garbage or for
  // more than it buffers: its socket is then to be closed, and what it sent later is ignored.
  bool receive(ConnectionId connection, std::string_view bytes);
  // What the relay has for a connection since the last call, up to `most` bytes; the rest stays for the next.
  // Empty for one that it does not know.
  std::string take(ConnectionId connection, size_t most = std::string::npos);
  // Whether the connection has subscribed, in either form, or entered a room.
  bool hasJoined(ConnectionId connection) const;
  // False once the relay has dropped the connection, or was never told of it.
  bool isOpen(ConnectionId connection) const;
  void close(ConnectionId connection);

  // The records that a channel has carried, newest first, as a JSON array: what an opener passes to a room as
  // its previous messages, which the room draws from the last element to the first. Reading it counts as a
  // use of the channel.
  std::string history(std::string_view channel) const;
  // Called, from whichever thread published and with the relay locked, when a connection has something to
  // take or has been dropped. It must not call the relay.
  void onOutput(std::function<void()> wake);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rovido::sample
