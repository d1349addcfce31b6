#include "harness/real_sockets.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <utility>

namespace rovido::harness {
namespace {

using Steady = std::chrono::steady_clock;

SocketError closed() { return {std::string(SocketError::closedText)}; }

SocketError failure(int error) {
  if (error == EPIPE || error == ECONNRESET || error == ENOTCONN) return closed();
  return {std::strerror(error)};
}

// What poll says of one descriptor at once.
short readiness(int fd, short events) {
  pollfd polled{.fd = fd, .events = events};
  return ::poll(&polled, 1, 0) > 0 ? polled.revents : 0;
}

struct Address {
  sockaddr_storage address{};
  socklen_t length = 0;
  int family = AF_UNSPEC;
};

}  // namespace

// A connection that has been made, which its socket and the sockets that made it share.
struct RealSockets::Link {
  ~Link() { close(); }

  void close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  // The peer has ended the connection, or the network has.
  bool peerHasGone() {
    if (!hungUp && fd >= 0) hungUp = (readiness(fd, POLLRDHUP) & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    return hungUp;
  }
  size_t unread() const {
    int bytes = 0;
    return fd >= 0 && ::ioctl(fd, FIONREAD, &bytes) == 0 && bytes > 0 ? static_cast<size_t>(bytes) : 0;
  }
  // How long from now the peer may still be answering; nothing when it owes no answer.
  std::optional<Steady::duration> answerDue(Steady::time_point now) {
    if (fd < 0 || peerHasGone()) return std::nullopt;
    const Steady::time_point end =
        std::max(owedSince ? *owedSince + answerWait : Steady::time_point{}, lastHeard + answerPause);
    return end > now ? std::optional(end - now) : std::nullopt;
  }

  int fd = -1;
  bool hungUp = false;
  std::optional<Steady::time_point> owedSince;  // the app's last write, until bytes come after it
  Steady::time_point lastHeard{};
};

class RealSockets::Socket final : public TcpSocket {
 public:
  explicit Socket(std::shared_ptr<Link> link) : link_(std::move(link)) {}
  ~Socket() override { close(); }

  void setNoDelay(bool on) override {
    const int flag = on ? 1 : 0;
    if (link_->fd >= 0) ::setsockopt(link_->fd, IPPROTO_TCP, TCP_NODELAY, &flag, sizeof flag);
  }

  bool canRead() override { return link_->unread() > 0; }
  bool canWrite() override {
    return link_->fd >= 0 && !link_->peerHasGone() && (readiness(link_->fd, POLLOUT) & POLLOUT) != 0;
  }

  // A peer that has gone is told at once, as the desktop's sockets tell it, and not only at the write after
  // the one that it refuses.
  Written write(std::string_view bytes) override {
    if (link_->fd < 0 || link_->peerHasGone()) return {.error = closed()};
    const ssize_t sent = ::send(link_->fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return {};
      return {.error = failure(errno)};
    }
    if (sent > 0) link_->owedSince = Steady::now();
    return {.bytes = static_cast<size_t>(sent)};
  }

  Read read(size_t most) override {
    if (link_->fd < 0) return {.error = closed()};
    if (most == 0) return {};
    std::string bytes(std::min(most, std::max<size_t>(link_->unread(), 1)), '\0');
    const ssize_t got = ::recv(link_->fd, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (got == 0) {
      link_->hungUp = true;
      return {.error = closed()};
    }
    if (got < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return {};
      return {.error = failure(errno)};
    }
    bytes.resize(static_cast<size_t>(got));
    link_->owedSince.reset();
    link_->lastHeard = Steady::now();
    return {.bytes = std::move(bytes)};
  }

  void close() override { link_->close(); }

 private:
  std::shared_ptr<Link> link_;
};

// One connection on its way, through the host's addresses in turn.
struct RealSockets::Attempt {
  ~Attempt() {
    if (fd >= 0) ::close(fd);
  }

  bool isOver() const { return error || made; }

  // The next address, until one connects or is under way.
  void tryNext(int lastError = 0) {
    for (; fd < 0 && !addresses.empty(); addresses.erase(addresses.begin())) {
      const Address& next = addresses.front();
      fd = ::socket(next.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (fd < 0) {
        lastError = errno;
        continue;
      }
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&next.address), next.length) == 0) {
        made = true;
      } else if (errno != EINPROGRESS) {
        lastError = errno;
        ::close(fd);
        fd = -1;
      }
    }
    if (fd < 0) error = std::strerror(lastError != 0 ? lastError : ECONNREFUSED);
  }

  // Whether the connection under way has been made, or its address has failed.
  void check() {
    if (isOver() || (readiness(fd, POLLOUT) & (POLLOUT | POLLERR | POLLHUP)) == 0) return;
    int result = 0;
    socklen_t size = sizeof result;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &result, &size) != 0) result = errno;
    if (result == 0) {
      made = true;
      return;
    }
    ::close(fd);
    fd = -1;
    tryNext(result);
  }

  Callback<Connection&> done;
  Millis deadline{0};
  std::vector<Address> addresses;
  int fd = -1;
  bool made = false;
  std::optional<std::string> error;
};

RealSockets::RealSockets(const Clock& clock) : clock_(clock) {}
RealSockets::~RealSockets() = default;

void RealSockets::connect(const std::string& host, int port, Callback<Connection&> done) {
  Attempt& attempt = attempts_.emplace_back();
  attempt.done = std::move(done);
  attempt.deadline = clock_.now() + connectTimeout;
  if (port <= 0 || port > 65535) {
    attempt.error = "Invalid port";
    return;
  }
  const addrinfo hints{.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
      status != 0) {
    attempt.error = status == EAI_SYSTEM ? std::strerror(errno) : ::gai_strerror(status);
    return;
  }
  for (const addrinfo* each = found; each; each = each->ai_next) {
    Address address{.length = each->ai_addrlen, .family = each->ai_family};
    std::memcpy(&address.address, each->ai_addr, std::min<size_t>(each->ai_addrlen, sizeof address.address));
    attempt.addresses.push_back(address);
  }
  ::freeaddrinfo(found);
  attempt.tryNext();
}

void RealSockets::deliverDue() {
  std::list<Attempt> over;
  for (auto next = attempts_.begin(); next != attempts_.end();) {
    const auto attempt = next++;
    attempt->check();
    if (!attempt->isOver() && clock_.now() >= attempt->deadline) attempt->error = "Connection timed out";
    if (!attempt->done) {
      attempts_.erase(attempt);  // nobody waits for it any more
    } else if (attempt->isOver()) {
      over.splice(over.end(), attempts_, attempt);
    }
  }
  std::erase_if(links_, [](const std::weak_ptr<Link>& link) { return link.expired(); });
  for (; !over.empty(); over.pop_front()) {
    Attempt& attempt = over.front();
    Connection connection = SocketError{attempt.error.value_or("")};
    if (!attempt.error) {
      auto link = std::make_shared<Link>();
      link->fd = std::exchange(attempt.fd, -1);
      links_.push_back(link);
      connection = std::make_unique<Socket>(std::move(link));
    }
    attempt.done(connection);  // when nobody takes it, the connection closes here
  }
}

bool RealSockets::busy() const {
  if (!attempts_.empty()) return true;
  const Steady::time_point now = Steady::now();
  return std::ranges::any_of(links_, [now](const std::weak_ptr<Link>& weak) {
    const auto link = weak.lock();
    return link && link->answerDue(now);
  });
}

void RealSockets::waitForTraffic(Millis longest) const {
  if (!busy()) return;
  std::vector<pollfd> polled;
  Steady::duration wait = Steady::duration::zero();
  for (const Attempt& attempt : attempts_) {
    if (attempt.isOver()) return;  // told on this frame
    polled.push_back({.fd = attempt.fd, .events = POLLOUT});
    wait = longest;
  }
  const Steady::time_point now = Steady::now();
  for (const std::weak_ptr<Link>& weak : links_) {
    const auto link = weak.lock();
    const auto due = link ? link->answerDue(now) : std::nullopt;
    if (!due) continue;
    wait = std::max(wait, std::min<Steady::duration>(*due, longest));
    // What has come and is not read yet is the app's to read: this waits for more.
    if (link->unread() == 0) polled.push_back({.fd = link->fd, .events = POLLIN | POLLRDHUP});
  }
  const auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
  ::poll(polled.data(), polled.size(), static_cast<int>(waitMs));
}

}  // namespace rovido::harness
