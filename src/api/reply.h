// What a caller hands to a server method: whose request it is, and what to do with the answer.
#pragma once

#include <optional>
#include <string>

#include "base/lifetime.h"

namespace rovido {

class TranslateManager;

// A refusal, an answer that is not "ok", or an HTTP status other than 200.
struct Failure {
  // What to tell the user: the server's words, or `net_error` when it had none.
  std::string words(const TranslateManager& translate) const;

  std::optional<std::string> message;  // the server's own words, if it had any
  int status = 200;
  std::string response;  // the answer as it came for an HTTP failure, else its `response` if that is a text
};

// An error callback for a failure that changes nothing: the user may simply try again.
inline void ignoreFailure(const Failure& /*failure*/) {}

template <class... Answer>
struct Reply {
  Lifetime owner;  // when it is gone, neither callback runs
  Hold hold;       // given back with the answer, however it turns out, before a callback runs
  std::function<void(const Answer&...)> onOk;
  std::function<void(const Failure&)> onErr;  // without one, a failure shows an alert that ends the app
};

}  // namespace rovido
