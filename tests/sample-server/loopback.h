// A blocking client of a loopback port, as the sample server's listeners meet it: it says bytes, hears bytes
// and gives up on a read after a while.
#pragma once

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace rovido::sample {

class LoopbackClient {
 public:
  explicit LoopbackClient(int port, int patienceSeconds = 10) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const timeval patience{.tv_sec = patienceSeconds, .tv_usec = 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd_);
      throw std::runtime_error("cannot connect");
    }
  }
  LoopbackClient(const LoopbackClient&) = delete;
  LoopbackClient& operator=(const LoopbackClient&) = delete;
  ~LoopbackClient() { ::close(fd_); }

  void say(const std::string& bytes) const {
    ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  }

  // As many bytes as are asked for, or fewer when the connection ends or nothing comes in time.
  std::string hear(size_t bytes) const {
    std::string heard;
    char chunk[4096];
    while (heard.size() < bytes) {
      const ssize_t got = ::recv(fd_, chunk, std::min(sizeof chunk, bytes - heard.size()), 0);
      if (got <= 0) break;
      heard.append(chunk, static_cast<size_t>(got));
    }
    return heard;
  }

  // Everything until the other side ends the connection, or until nothing comes in time.
  std::string hearAll() const { return hear(std::string::npos); }

  // The other side has ended the connection, rather than sent something or let the patience run out.
  bool hungUp() const {
    char byte = 0;
    return ::recv(fd_, &byte, 1, 0) == 0;
  }

  // Nothing arrives within this while, nor the end of the connection; for what must not come yet.
  bool hearsNothingFor(int milliseconds) const {
    pollfd watched{.fd = fd_, .events = POLLIN, .revents = 0};
    return ::poll(&watched, 1, milliseconds) == 0;
  }

  // Sends no more; what is owed may still come.
  void finish() const { ::shutdown(fd_, SHUT_WR); }

 private:
  int fd_;
};

}  // namespace rovido::sample
