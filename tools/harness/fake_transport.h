// The network of the headless phone. It logs every request, answers on the next frame, and can hold, fail,
// refuse or replace any answer. A request is known by its name: the first piece of its path, which for the
// server's API is the method.
#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "platform/clock.h"
#include "platform/http.h"

namespace rovido::harness {

struct LoggedRequest {
  // A decoded field of the form or the query; "<absent>" when there is none.
  std::string operator[](const std::string& field) const;

  std::string name;
  HttpRequest request;
  std::map<std::string, std::string> fields;
};

class FakeTransport final : public Http {
 public:
  using Backend = std::function<RequestEvent(const HttpRequest&)>;

  FakeTransport(const Clock& clock, Backend backend) : clock_(clock), backend_(std::move(backend)) {}

  RequestHandle request(HttpRequest request, Callback<const RequestEvent&> listener) override;
  void deliverDue();
  // Held answers do not count.
  bool busy() const;
  void dropPending() { pending_.clear(); }

  const std::vector<LoggedRequest>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  size_t count(const std::string& name) const;
  // An empty request when there has been none.
  LoggedRequest last(const std::string& name) const;
  // The server methods that were called, in order: no pictures, counters or analytics.
  std::vector<std::string> methods() const;

  // Each of these holds for a name until restore().
  void answer(const std::string& name, const Json& response);  // "ok", with this as its `response`
  void refuse(const std::string& name, const std::string& message);
  void fail(const std::string& name, int status = 500) { replace(name, "", status); }
  void replace(const std::string& name, std::string body, int status = 200);
  void restore(const std::string& name) { replaced_.erase(name); }

  // Answers are made when they are asked for, and then wait.
  void hold(const std::string& name) { held_.insert(name); }
  void release(const std::string& name) { held_.erase(name); }
  // Lets only the newest held answer through, ahead of the others.
  void releaseNewest(const std::string& name);

  // Sees every answer, may change it, and says how long it takes.
  std::function<Millis(const LoggedRequest&, RequestEvent&)> tamper;

 private:
  struct Pending final : Owner {
    std::string name;
    std::vector<RequestEvent> events;
    Callback<const RequestEvent&> listener;
    Millis due{0};
  };

  const Clock& clock_;
  Backend backend_;
  std::vector<LoggedRequest> log_;
  std::list<Pending> pending_;
  std::map<std::string, RequestEvent> replaced_;
  std::set<std::string> held_;
};

}  // namespace rovido::harness
