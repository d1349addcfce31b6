// A plain TCP connection, as the chat relay's clients use it: no send coalescing, reads and writes that never
// wait, readiness checks, and a "closed" that can be told from any other error.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/lifetime.h"

namespace rovido {

struct SocketError {
  static constexpr std::string_view closedText = "closed";

  bool isClosed() const { return text == closedText; }

  std::string text;  // "closed" once the peer or the network has ended the connection
};

class TcpSocket {
 public:
  virtual ~TcpSocket() = default;

  virtual void setNoDelay(bool on) = 0;

  // Neither waits.
  virtual bool canRead() = 0;
  virtual bool canWrite() = 0;

  struct Written {
    size_t bytes = 0;  // fewer than were given when the send buffer is full: the rest is the caller's
    std::optional<SocketError> error;
  };
  virtual Written write(std::string_view bytes) = 0;

  struct Read {
    std::string bytes;  // what had arrived, up to the most asked for; empty when nothing had
    std::optional<SocketError> error;
  };
  virtual Read read(size_t most) = 0;

  // Also when the socket goes. Afterwards every write fails as closed.
  virtual void close() = 0;
};

class Sockets {
 public:
  virtual ~Sockets() = default;

  // The connection, or the system's reason why there is none.
  using Connection = std::variant<std::unique_ptr<TcpSocket>, SocketError>;

  // Connects without waiting. `done` comes later, never from within this call, and takes the socket out of
  // what it is given; when its owner is gone first, the connection is closed.
  virtual void connect(const std::string& host, int port, Callback<Connection&> done) = 0;
};

}  // namespace rovido
