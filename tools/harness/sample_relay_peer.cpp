#include "harness/sample_relay_peer.h"

#include <utility>

namespace rovido::harness {

SampleRelayPeer::~SampleRelayPeer() {
  for (const auto& [id, pipe] : connections_) relay_.close(id);
}

void SampleRelayPeer::accept(std::shared_ptr<FakePipe> pipe) {
  connections_[relay_.open()] = std::move(pipe);
}

void SampleRelayPeer::pump() {
  // All that was sent first, so that what one connection publishes reaches the others in the same frame.
  for (auto it = connections_.begin(); it != connections_.end();) {
    FakePipe& pipe = *it->second;
    const bool kept = !pipe.closedByApp && relay_.receive(it->first, std::exchange(pipe.toPeer, {}));
    if (kept) {
      ++it;
      continue;
    }
    pipe.closedByPeer = true;
    relay_.close(it->first);
    it = connections_.erase(it);
  }
  for (const auto& [id, pipe] : connections_) pipe->toApp += relay_.take(id);
}

}  // namespace rovido::harness
