// TCP connections through Qt, for the chat relay.
#pragma once

#include "platform/socket.h"

namespace rovido::desktop {

class QtSockets final : public Sockets {
 public:
  void connect(const std::string& host, int port, Callback<Connection&> done) override;
};

}  // namespace rovido::desktop
