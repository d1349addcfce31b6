// The sample server's chat relay, reached through the headless phone's sockets.
#pragma once

#include <map>
#include <memory>

#include "harness/fake_sockets.h"
#include "sample-server/chat_relay.h"

namespace rovido::harness {

class SampleRelayPeer final : public FakePeer {
 public:
  explicit SampleRelayPeer(sample::ChatRelay& relay) : relay_(relay) {}
  ~SampleRelayPeer() override;

  void accept(std::shared_ptr<FakePipe> pipe) override;
  void pump() override;

 private:
  sample::ChatRelay& relay_;
  std::map<sample::ChatRelay::ConnectionId, std::shared_ptr<FakePipe>> connections_;
};

}  // namespace rovido::harness
