// The sample server on loopback, as a server of one's own would be, for the driver to go out to.
#pragma once

#include <future>
#include <map>
#include <mutex>

#include "desktop/options.h"
#include "sample-server/listener.h"

namespace rovido::test {

// It can keep the answers of one method back.
class OutsideServer {
 public:
  ~OutsideServer() { answerStalled(); }

  std::string address() const { return "http://127.0.0.1:" + std::to_string(listener_.port()); }

  // Its calls wait in the server until answerStalled(). A server stalls once.
  void stall(const std::string& method) {
    const std::scoped_lock lock(mutex_);
    stalled_ = method;
  }
  void answerStalled() {
    const std::scoped_lock lock(mutex_);
    if (stalled_.empty()) return;
    stalled_.clear();
    gate_.set_value();
  }

  int received(const std::string& method) {
    const std::scoped_lock lock(mutex_);
    return received_[method];
  }

 private:
  sample::Response handle(const sample::Request& request) {
    const std::string method = request.target.substr(1, request.target.find_first_of("/?", 1) - 1);
    std::shared_future<void> gate;
    {
      const std::scoped_lock lock(mutex_);
      ++received_[method];
      if (method == stalled_) gate = opened_;
    }
    // At the latest then, so that a driver which waited for it could not hang the test.
    if (gate.valid()) gate.wait_for(std::chrono::seconds(20));
    return server_.handle(request);
  }

  std::mutex mutex_;
  std::string stalled_;
  std::promise<void> gate_;
  std::shared_future<void> opened_ = gate_.get_future().share();
  std::map<std::string, int> received_;
  sample::Server server_{{.photoDir = desktop::resourceDir().toStdString() + "/photos"}};
  const sample::Listener listener_{[this](const sample::Request& request) { return handle(request); }, 0};
};

}  // namespace rovido::test
