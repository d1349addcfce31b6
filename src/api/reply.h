// What a caller hands to a server method: whose request it is, and what to do with the answer.
#pragma once

#include <optional>
#include <string>

#include "base/lifetime.h"

namespace rovido {

// A refusal, an answer that is not "ok", or an HTTP status other than 200.
struct Failure {
  std::optional<std::string> message;  // the server's own words, if it had any
  int status = 200;
  std::string response;  // the answer as it came for an HTTP failure, else its `response` if that is a text
};

template <class... Answer>
struct Reply {
  Lifetime owner;  // when it is gone, neither callback runs
  Hold hold;       // given back with the answer, however it turns out, before a callback runs
  std::function<void(const Answer&...)> onOk;
  std::function<void(const Failure&)> onErr;  // without one, a failure shows an alert that ends the app
};

}  // namespace rovido
