// A list of listeners, each of which leaves when its owner is gone.
#pragma once

#include <vector>

#include "base/lifetime.h"

namespace rovido {

template <class... Args>
class Signal {
 public:
  void listen(Lifetime owner, std::function<void(Args...)> listener) {
    forgetTheGone();
    listeners_.emplace_back(std::move(owner), std::move(listener));
  }

  // Calls the listeners in the order they came. One that is added meanwhile hears the next call.
  void operator()(Args... args) {
    forgetTheGone();
    for (const auto& listener : std::vector(listeners_)) listener(args...);
  }

  size_t size() const {
    size_t count = 0;
    for (const auto& listener : listeners_) count += listener ? 1 : 0;
    return count;
  }

 private:
  void forgetTheGone() {
    std::erase_if(listeners_, [](const auto& listener) { return !listener; });
  }

  std::vector<Callback<Args...>> listeners_;
};

}  // namespace rovido
