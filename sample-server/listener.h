// Serves HTTP on the loopback interface, on threads of its own, for as long as it lives. A client that is
// slow, idle or half-closed holds back no other: limits.h says how long each may take.
#pragma once

#include <functional>
#include <memory>

#include "sample-server/limits.h"
#include "sample-server/server.h"

namespace rovido::sample {

class Listener {
 public:
  using Handler = std::function<Response(const Request&)>;

  // Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
  Listener(Server& server, int port, HttpLimits limits = {});
  Listener(Handler handler, int port, HttpLimits limits = {});
  ~Listener();

  int port() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rovido::sample
