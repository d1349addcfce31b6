// The sockets of the headless phone. A connection reaches a peer that listens at its host and port, and is
// refused anywhere else, unless the sockets reach outside: then it goes out as real TCP. Connections are made
// on the next frame, and bytes cross on the frames, so that all of it runs on the virtual clock.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/chat.h"
#include "harness/real_sockets.h"
#include "platform/socket.h"

namespace rovido::harness {

// The two directions of one connection, and how the app's end behaves.
struct FakePipe {
  bool isOpen() const { return !closedByApp && !closedByPeer; }

  std::string toPeer;  // what the app has written that the peer has not taken yet
  std::string toApp;
  bool closedByApp = false;
  bool closedByPeer = false;
  bool noDelay = false;
  bool writable = true;                                   // what the app's readiness check says
  size_t writeRoom = std::numeric_limits<size_t>::max();  // the most that one write takes
};

// What listens at an address.
class FakePeer {
 public:
  virtual ~FakePeer() = default;

  virtual void accept(std::shared_ptr<FakePipe> pipe) = 0;
  // Once a frame, after the app's end has been served.
  virtual void pump() {}
};

// A relay that records every byte of each connection, and says only what a test makes it say.
class RecordingRelay final : public FakePeer {
 public:
  void accept(std::shared_ptr<FakePipe> pipe) override;
  void pump() override;

  size_t connections() const { return connections_.size(); }
  // All that the app has written on a connection, the newest by default.
  const std::string& received(size_t connection = last) const;
  FakePipe& pipe(size_t connection = last) const;
  void send(std::string_view bytes, size_t connection = last) const;
  void hangUp(size_t connection = last) const;

  // A message as the relay hands it to the clients of a channel.
  static std::string relayed(const ChatMessage& message, std::string_view channel);

  static constexpr size_t last = std::numeric_limits<size_t>::max();

  // How the app's end of each new connection starts.
  FakePipe newPipe;

 private:
  struct Connection {
    std::shared_ptr<FakePipe> pipe;
    std::string received;
  };
  const Connection& at(size_t connection) const;

  std::vector<Connection> connections_;
};

class FakeSockets final : public Sockets, public Owner {
 public:
  void connect(const std::string& host, int port, Callback<Connection&> done) override;

  // A peer at this address, for as long as it lives.
  void listen(const std::string& host, int port, FakePeer& peer) { peers_[{host, port}] = &peer; }
  void stopListening(const std::string& host, int port) { peers_.erase({host, port}); }
  // From now on a connection to an address where no peer listens goes out through these.
  void reachOutside(RealSockets& outside) { outside_ = &outside; }

  // Makes the connections asked for since the last frame, and lets each peer take and give.
  void deliverDue();
  bool busy() const { return !attempts_.empty() || (outside_ && outside_->busy()); }
  // While the real connections are busy, at most this long.
  void waitForTraffic(Millis longest) const {
    if (outside_) outside_->waitForTraffic(longest);
  }
  // Every connection asked for, as host:port.
  const std::vector<std::string>& attempts() const { return log_; }
  // The app's ends that it has not closed.
  size_t openConnections() const;

  // Told of what each write of the app took, on any connection: its host:port, and its number among the
  // connections made, from 1.
  std::function<void(const std::string& address, size_t connection, std::string_view bytes)> wrote;

 private:
  struct Attempt {
    std::string host;
    int port = 0;
    Callback<Connection&> done;
  };

  Callback<std::string_view> tellsWrites(const std::string& address);
  void goOutside(Attempt attempt);

  std::map<std::pair<std::string, int>, FakePeer*> peers_;
  RealSockets* outside_ = nullptr;
  std::list<Attempt> attempts_;
  std::vector<std::string> log_;
  size_t made_ = 0;
  std::vector<std::weak_ptr<FakePipe>> pipes_;
  std::vector<std::weak_ptr<bool>> outsideOpen_;  // each true until the app closes its end
};

}  // namespace rovido::harness
