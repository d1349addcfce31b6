/*
 * Keeps each request as a Pending entry from request() until deliverDue() gives its events to the
 * listener. Wherever the answer comes from, it passes through arrive(), which sets the due time
 * and builds the events; an entry without events is one whose answer is still owed. The settings
 * made by name act at different moments: a replacement when the request is made, a delay when the
 * answer arrives, and a hold when it would be delivered.
 */
#include "harness/fake_transport.h"

#include <QUrl>
#include <ranges>

#include "base/address.h"
#include "desktop/qt_values.h"

namespace rovido::harness {
namespace {

// A body sent along with headers is not parsed as a form; describe() then reads the fields from
// the query.
bool isForm(const HttpRequest& request) { return !request.body.empty() && request.headers.empty(); }

LoggedRequest describe(HttpRequest request) {
  const QUrl url = QUrl::fromEncoded(desktop::toBytes(request.url));
  QByteArray form = isForm(request) ? desktop::toBytes(request.body) : url.query(QUrl::FullyEncoded).toUtf8();
  // The path begins with a slash, so section 0 is empty and section 1 is the first piece: /login/2
  // gives login.
  LoggedRequest logged{.name = url.path().section('/', 1, 1).toStdString(), .request = std::move(request)};
  // Plus signs become spaces before the percent-decoding, so an encoded plus survives: 1%2B2+3 is
  // read as 1+2 3. A piece without an equals sign is skipped, and a repeated name keeps its last
  // value.
  for (const QByteArray& pair : form.replace('+', ' ').split('&')) {
    const qsizetype equals = pair.indexOf('=');
    if (equals < 0) continue;
    logged.fields[pair.left(equals).toStdString()] =
        QByteArray::fromPercentEncoding(pair.mid(equals + 1)).toStdString();
  }
  return logged;
}

}  // namespace

std::string LoggedRequest::operator[](const std::string& field) const {
  return fields.contains(field) ? fields.at(field) : "<absent>";
}

RequestHandle FakeTransport::request(HttpRequest request, Callback<const RequestEvent&> listener) {
  const LoggedRequest& logged = log_.emplace_back(describe(std::move(request)));
  // The list keeps this entry's address fixed while others come and go, which the lambdas below
  // rely on.
  Pending& pending = pending_.emplace_back();
  pending.name = logged.name;
  pending.listener = std::move(listener);
  pending.request = logged;
  // The order of these branches is the precedence: failNext() beats a replacement, and both beat
  // the server. extract() removes the setting, so it serves one request.
  if (const auto failing = failingNext_.extract(logged.name)) {
    arrive(pending, {.status = failing.mapped()});
  } else if (replaced_.contains(logged.name)) {
    arrive(pending, replaced_.at(logged.name));
  } else if (!isWebAddress(logged.request.url)) {
    arrive(pending, {.isError = true});
  } else {
    // The answer's progress is told when it is given to the app.
    HttpRequest outgoing = logged.request;
    outgoing.reportsProgress = false;
    const auto onEvent = [this, &pending](const RequestEvent& event) {
      if (event.phase == RequestEvent::Phase::ended) arrive(pending, event);
    };
    pending.outgoing = backend_(std::move(outgoing), {pending, onEvent});
  }
  // Cancelling empties the listener but leaves the entry in pending_, so busy() still treats it
  // like the others until deliverDue() takes it out.
  return {pending, [&pending] { pending.listener = {}; }};
}

void FakeTransport::arrive(Pending& pending, RequestEvent end) {
  // Takes the request out of the entry, so arrive() may run only once for each: a second call
  // would dereference an empty optional.
  const LoggedRequest logged = *std::exchange(pending.request, std::nullopt);
  const auto delay = delays_.find(pending.name);
  // An answer that comes at 1000ms, with 200ms from delay() and 50ms from tamper, is due at
  // 1250ms. tamper runs before the test below, so its change to isError decides whether progress
  // is told.
  pending.due =
      clock_.now() + (delay != delays_.end() ? delay->second : 0ms) + (tamper ? tamper(logged, end) : 0ms);
  if (const size_t size = logged.request.body.size(); logged.request.reportsProgress && !end.isError) {
    pending.events = {
        {.phase = RequestEvent::Phase::began},
        {.phase = RequestEvent::Phase::progress, .bytesTransferred = size, .bytesEstimated = size}};
  }
  pending.events.push_back(std::move(end));
  if (answerCame) answerCame();
}

void FakeTransport::deliverDue() {
  std::list<Pending> due;
  for (auto next = pending_.begin(); next != pending_.end();) {
    const auto pending = next++;
    if (!pending->events.empty() && pending->due <= clock_.now() && !held_.contains(pending->name)) {
      // splice moves the node without copying it, so handles and callbacks that hold its address
      // stay valid.
      due.splice(due.end(), pending_, pending);
    }
  }
  // Listeners run only after the walk over pending_, since one of them may make a new request;
  // that one waits for the next call.
  for (; !due.empty(); due.pop_front()) {
    for (const RequestEvent& event : due.front().events) due.front().listener(event);
  }
}

bool FakeTransport::busy() const {
  return std::ranges::any_of(pending_, [this](const Pending& pending) {
    return pending.events.empty() || !held_.contains(pending.name);
  });
}

std::vector<std::string> FakeTransport::awaited() const {
  std::vector<std::string> names;
  for (const Pending& pending : pending_) {
    if (pending.events.empty()) names.push_back(pending.name);
  }
  return names;
}

void FakeTransport::clearLog() {
  log_.clear();
  pages_.clear();
}

size_t FakeTransport::count(const std::string& name) const {
  return std::ranges::count(log_, name, &LoggedRequest::name);
}

LoggedRequest FakeTransport::last(const std::string& name) const {
  const auto found = std::ranges::find(log_.rbegin(), log_.rend(), name, &LoggedRequest::name);
  return found == log_.rend() ? LoggedRequest{} : *found;
}

std::vector<std::string> FakeTransport::methods() const {
  std::vector<std::string> names;
  for (const LoggedRequest& logged : log_) {
    if (!logged.request.body.empty()) names.push_back(logged.name);
  }
  return names;
}

void FakeTransport::answer(const std::string& name, const Json& response) {
  replace(name, Json::object({{"error", false}, {"status", "ok"}, {"response", response}}).encode());
}

void FakeTransport::refuse(const std::string& name, const std::string& message) {
  // A refusal keeps the default status of 200; the error flag in the body is what marks it.
  replace(name, Json::object({{"error", true}, {"message", message}}).encode());
}

void FakeTransport::replace(const std::string& name, std::string body, int status) {
  // There is one slot for each name, so the latest of answer(), refuse(), fail() and replace()
  // wins. Requests already pending are not touched.
  replaced_[name] = {
      .isError = status == RequestEvent::noConnection, .status = status, .response = std::move(body)};
}

void FakeTransport::delay(const std::string& name, Millis by) {
  if (by > 0ms) {
    delays_[name] = by;
  } else {
    delays_.erase(name);
  }
}

void FakeTransport::releaseNewest(const std::string& name) {
  const auto newest = std::ranges::find(pending_.rbegin(), pending_.rend(), name, &Pending::name);
  // With its name emptied, the entry no longer matches the one in held_ and goes out once it is
  // due. If its answer has yet to come, a delay() set for the name no longer applies to it either.
  if (newest != pending_.rend()) newest->name.clear();
}

}  // namespace rovido::harness
