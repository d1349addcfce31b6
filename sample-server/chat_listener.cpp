#include "sample-server/chat_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace rovido::sample {
namespace {

constexpr size_t readSize = 16 << 10;
// How long accepting rests after it failed for want of descriptors or memory, which a while may bring back.
constexpr auto acceptRest = std::chrono::milliseconds(100);

using Clock = std::chrono::steady_clock;

std::runtime_error failure(const std::string& what) {
  return std::runtime_error(what + ": " + std::strerror(errno));
}

// A descriptor that is closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~Descriptor() { reset(); }

  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

}  // namespace

class ChatListener::Impl {
 public:
  Impl(ChatRelay& relay, int port, ChatLimits limits) : relay_(relay), limits_(limits) {
    if (port < 0 || port > 65535) throw std::runtime_error("no such port: " + std::to_string(port));
    listening_ = Descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (listening_.get() < 0) throw failure("cannot make a socket");
    const int yes = 1;
    setsockopt(listening_.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(listening_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening_.get(), SOMAXCONN) != 0) {
      throw failure("cannot listen on port " + std::to_string(port));
    }
    socklen_t length = sizeof address;
    getsockname(listening_.get(), reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);

    wake_ = Descriptor(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    if (wake_.get() < 0) throw failure("cannot make an event");
    relay_.onOutput([fd = wake_.get()] { wake(fd); });
    thread_ = std::thread([this] { serve(); });
  }

  ~Impl() {
    stopping_ = true;
    wake(wake_.get());
    thread_.join();
    relay_.onOutput({});
    for (const Client& client : clients_) relay_.close(client.id);
  }

  int port() const { return port_; }

 private:
  struct Client {
    Descriptor socket;
    ChatRelay::ConnectionId id = 0;
    Clock::time_point accepted;
    Clock::time_point heard;  // when it last sent something
    std::string unsent;       // taken from the relay, not yet taken by the socket
    bool subscribed = false;  // it has subscribed or entered a room, as the relay last told
    bool finished = false;    // the peer sends no more; it is closed once it has been sent what it is owed
    bool gone = false;
  };

  static void wake(int fd) {
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(fd, &one, sizeof one);
  }

  void serve() {
    std::vector<pollfd> watched;
    while (!stopping_) {
      // Past the bound of clients, or while accepting rests, the listening socket is not watched, and those
      // that connect wait in its backlog.
      const bool room = clients_.size() < limits_.largestClients;
      const auto now = Clock::now();
      const bool resting = room && now < restUntil_;
      std::optional<Clock::time_point> until = nextDeadline();
      if (resting && (!until || restUntil_ < *until)) until = restUntil_;
      const int timeout = until ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(
                                                       std::max(*until - now, Clock::duration::zero()))
                                                       .count())
                                : -1;
      watched.clear();
      watched.push_back({room && !resting ? listening_.get() : -1, POLLIN, 0});
      watched.push_back({wake_.get(), POLLIN, 0});
      for (const Client& client : clients_) {
        short events = client.finished ? 0 : POLLIN;
        if (!client.unsent.empty()) events |= POLLOUT;
        watched.push_back({client.socket.get(), events, 0});
      }
      if (::poll(watched.data(), watched.size(), timeout) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (watched[1].revents & POLLIN) {
        uint64_t count = 0;
        [[maybe_unused]] const auto drained = ::read(wake_.get(), &count, sizeof count);
      }
      if (stopping_) return;
      // Those accepted now are served from the next round on.
      const size_t served = clients_.size();
      for (size_t i = 0; i < served; ++i) {
        if (watched[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) hear(clients_[i]);
      }
      if (watched[0].revents & POLLIN) acceptAll();
      for (Client& client : clients_) answer(client);
      dropLate();
      std::erase_if(clients_, [this](const Client& client) {
        const bool ending = client.gone || (client.finished && client.unsent.empty());
        if (ending) relay_.close(client.id);
        return ending;
      });
    }
  }

  // The soonest moment at which a client would be late to subscribe, or silent too long.
  std::optional<Clock::time_point> nextDeadline() const {
    std::optional<Clock::time_point> soonest;
    for (const Client& client : clients_) {
      Clock::time_point due = client.heard + limits_.idle;
      if (!client.subscribed) due = std::min(due, client.accepted + limits_.subscribe);
      if (!soonest || due < *soonest) soonest = due;
    }
    return soonest;
  }

  void dropLate() {
    const auto now = Clock::now();
    for (Client& client : clients_) {
      if (!client.subscribed) client.subscribed = relay_.hasJoined(client.id);
      if (now >= client.heard + limits_.idle ||
          (!client.subscribed && now >= client.accepted + limits_.subscribe))
        client.gone = true;
    }
  }

  void acceptAll() {
    while (clients_.size() < limits_.largestClients) {
      Descriptor socket(::accept4(listening_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
      if (socket.get() < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // Out of descriptors or memory the connection stays pending, and the socket readable: accepting rests
        // a while rather than failing again at once.
        if (errno != EAGAIN && errno != EWOULDBLOCK) restUntil_ = Clock::now() + acceptRest;
        return;
      }
      const int yes = 1;
      setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      const auto now = Clock::now();
      clients_.push_back({.socket = std::move(socket), .id = relay_.open(), .accepted = now, .heard = now});
    }
  }

  void hear(Client& client) {
    if (client.finished) return;
    char bytes[readSize];
    while (!client.gone) {
      const ssize_t got = ::recv(client.socket.get(), bytes, sizeof bytes, 0);
      if (got > 0) {
        client.heard = Clock::now();
        if (!relay_.receive(client.id, std::string_view(bytes, static_cast<size_t>(got)))) {
          client.gone = true;
          return;
        }
        // What each read brings about is written before the next, so that a client that reads what it is
        // sent stays within the relay's bound however much it sends at once.
        answer(client);
        continue;
      }
      if (got == 0) {
        client.finished = true;
        return;
      }
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      if (errno == EINTR) continue;
      client.gone = true;  // the connection has failed
      return;
    }
  }

  // Writes what the relay has for the client. Only what the socket takes leaves the relay, so that the
  // relay's bound holds for a client that does not read.
  void answer(Client& client) {
    if (client.gone) return;
    if (!relay_.isOpen(client.id)) {
      client.gone = true;
      return;
    }
    for (;;) {
      if (client.unsent.empty()) client.unsent = relay_.take(client.id, readSize);
      if (client.unsent.empty()) return;
      const ssize_t sent =
          ::send(client.socket.get(), client.unsent.data(), client.unsent.size(), MSG_NOSIGNAL);
      if (sent > 0) {
        client.unsent.erase(0, static_cast<size_t>(sent));
        continue;
      }
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      client.gone = true;
      return;
    }
  }

  ChatRelay& relay_;
  const ChatLimits limits_;
  Descriptor listening_;
  Descriptor wake_;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::vector<Client> clients_;  // only the thread touches them while it runs
  Clock::time_point restUntil_;  // when accepting may go on
  std::thread thread_;
};

ChatListener::ChatListener(ChatRelay& relay, int port, ChatLimits limits)
    : impl_(std::make_unique<Impl>(relay, port, limits)) {}
ChatListener::~ChatListener() = default;

int ChatListener::port() const { return impl_->port(); }

}  // namespace rovido::sample
