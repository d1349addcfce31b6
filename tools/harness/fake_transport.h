// The network of the headless phone. It logs every request, hands it to the server, and gives the answer to
// the app on the frame after it came, unless it is held back, delayed, failed, refused or replaced. A request
// is known by its name: the first piece of its path, which for the server's API is the method.
#pragma once

#include <list>
#include <map>
#include <optional>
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

// An address that a web view loads, after so many requests of the log.
struct LoadedPage {
  size_t afterRequests = 0;
  std::string url;
};

class FakeTransport final : public Http {
 public:
  // Hands a request to the server, whose answer comes once to the listener: at once from the sample server in
  // process, later from a real one.
  using Backend = std::function<RequestHandle(HttpRequest, Callback<const RequestEvent&>)>;

  FakeTransport(const Clock& clock, Backend backend) : clock_(clock), backend_(std::move(backend)) {}

  RequestHandle request(HttpRequest request, Callback<const RequestEvent&> listener) override;
  void deliverDue();
  // An answer that has not come yet counts; one that is held does not.
  bool busy() const;
  // The names of the requests whose answers the server still owes, in the order they went out.
  std::vector<std::string> awaited() const;
  void dropPending() { pending_.clear(); }
  // Called whenever the server's answer comes.
  std::function<void()> answerCame;

  const std::vector<LoggedRequest>& log() const { return log_; }
  const std::vector<LoadedPage>& pages() const { return pages_; }
  void clearLog();
  size_t count(const std::string& name) const;
  // An empty request when there has been none.
  LoggedRequest last(const std::string& name) const;
  // The server methods that were called, in order: no pictures, counters or analytics.
  std::vector<std::string> methods() const;
  void notePage(const std::string& url) { pages_.push_back({log_.size(), url}); }

  // Each of these holds for a name until restore(), and keeps its requests from the server.
  void answer(const std::string& name, const Json& response);  // "ok", with this as its `response`
  void refuse(const std::string& name, const std::string& message);
  void fail(const std::string& name, int status = 500) { replace(name, "", status); }
  void replace(const std::string& name, std::string body, int status = 200);
  void restore(const std::string& name) { replaced_.erase(name); }
  // Only the next request of the name gets this status, without reaching the server.
  void failNext(const std::string& name, int status) { failingNext_[name] = status; }

  // Answers wait when they have come.
  void hold(const std::string& name) { held_.insert(name); }
  void release(const std::string& name) { held_.erase(name); }
  // Lets only the newest held answer through, ahead of the others.
  void releaseNewest(const std::string& name);
  // Each answer of the name comes this much later than the server gave it; zero ends that.
  void delay(const std::string& name, Millis by);

  // Sees every answer as it comes, may change it, and says how much longer it takes.
  std::function<Millis(const LoggedRequest&, RequestEvent&)> tamper;

 private:
  struct Pending final : Owner {
    ~Pending() { outgoing(); }

    std::string name;
    std::optional<LoggedRequest> request;  // until the answer comes: the log may be cleared before that
    std::vector<RequestEvent> events;      // empty until then
    Callback<const RequestEvent&> listener;
    RequestHandle outgoing;
    Millis due{0};
  };

  void arrive(Pending& pending, RequestEvent end);

  const Clock& clock_;
  Backend backend_;
  std::vector<LoggedRequest> log_;
  std::vector<LoadedPage> pages_;
  std::list<Pending> pending_;
  std::map<std::string, RequestEvent> replaced_;
  std::map<std::string, int> failingNext_;
  std::map<std::string, Millis> delays_;
  std::set<std::string> held_;
};

}  // namespace rovido::harness
