// Real TCP connections for the headless phone: POSIX sockets that never block, made and read as its virtual
// clock runs. A connection is told on a frame after it has been made or has failed. While one is on its way,
// or a peer may still be answering what the app wrote, the sockets are busy, and the driver waits for them a
// bounded while in real time, as it waits for a real server's answers.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/socket.h"

namespace rovido::harness {

class RealSockets final : public Sockets {
 public:
  // On the virtual clock, as the desktop's sockets give up in real time.
  static constexpr Millis connectTimeout = 10s;
  // In real time: how long a peer may take to begin answering what the app wrote, and the pause after
  // which its answer counts as ended. A relay need not answer at all, so this is all there is to wait for.
  static constexpr Millis answerWait = 1s;
  static constexpr Millis answerPause = 100ms;

  explicit RealSockets(const Clock& clock);
  ~RealSockets() override;

  // A host name is looked up at once, the one thing here that may wait.
  void connect(const std::string& host, int port, Callback<Connection&> done) override;

  // Tells the connections that have been made or have failed since the last frame.
  void deliverDue();
  bool busy() const;
  // While busy, until a connection is made or fails or bytes arrive: at most this long in real time.
  void waitForTraffic(Millis longest) const;

 private:
  struct Attempt;
  struct Link;
  class Socket;

  const Clock& clock_;
  std::list<Attempt> attempts_;
  std::vector<std::weak_ptr<Link>> links_;
};

}  // namespace rovido::harness
