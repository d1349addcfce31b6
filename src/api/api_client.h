// The one road to the server: the common form body, the answer's envelope, and what a failure leads to.
// The methods themselves are in rovido_network.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/reply.h"
#include "base/json.h"
#include "base/numbers.h"
#include "platform/http.h"
#include "store/translate_manager.h"

namespace rovido {

class Alerts;
struct BuildSettings;
struct Phone;
struct Stores;

// One field of a form, with its plain value: callMethod does the encoding. An absent value is left out.
struct Field {
  Field(std::string_view name, std::optional<std::string> value) : name(name), value(std::move(value)) {}
  Field(std::string_view name, const std::string& value) : name(name), value(value) {}
  Field(std::string_view name, const char* value) : name(name), value(value) {}
  Field(std::string_view name, const Id& id)
      : name(name), value(id ? std::optional(id.text) : std::nullopt) {}
  Field(std::string_view name, double number) : name(name), value(toText(number)) {}
  Field(std::string_view name, int number) : name(name), value(std::to_string(number)) {}
  Field(std::string_view name, bool flag) : name(name), value(flag ? "Y" : "N") {}
  Field(std::string_view name, const Json& json)
      : name(name), value(json.isAbsent() ? std::nullopt : std::optional(json.encode())) {}

  std::string_view name;
  std::optional<std::string> value;
};
using Fields = std::vector<Field>;

struct ResponseEnvelope {
  static ResponseEnvelope read(const Json& json);

  bool server_down = false;
  bool error = false;
  std::optional<std::string> message;
  std::string status;
  Json response;
};

struct ServerStateInfo {
  LocalString server_down_title;
  LocalString server_down_content;
};

class ApiClient : public Owner {
 public:
  // What the client needs of the floors above it.
  struct Hooks {
    std::function<Position()> position;  // (0, 0) when none is known
    std::function<void(const ServerStateInfo&)> serverDown;
    Action refreshUnconfirmed;
  };

  ApiClient(const Phone& phone, const BuildSettings& settings, Stores& stores, TranslateManager& translate,
            Alerts& alerts, Hooks hooks);

  using Step = std::function<void(const ResponseEnvelope&)>;
  struct Call {
    std::string method;
    Fields fields;
    // The client's own work on a success, before and after the caller's. It is done for a caller that is gone
    // too.
    Step before, after;
    // An "ok" answer whose `response` fails this test is a failure.
    bool (*isComplete)(const Json& response) = nullptr;
    std::optional<Position> position;  // in place of the phone's
    // On a success the server stops taking the access token; what is sent with it from then on is refused.
    enum class Token { kept, replaced, ended } token = Token::kept;
  };
  // An answer to a request whose access token no longer holds gets none of the client's own work, and
  // cannot end the app.
  void callMethod(Call call, Reply<ResponseEnvelope> reply);

  // Posts JSON to the hosted chat service. A failure shows an alert, and the app goes on.
  void callChatService(const std::string& url, const Json& fields, Callback<const Json&> callback);

  // The cancel list, which holds picture downloads.
  void addId(RequestHandle handle);
  void cancelAll();

 protected:
  ~ApiClient() = default;

  // callMethod for a caller that wants what `read` makes of the answer's `response`, or of the envelope.
  template <class Answer, class Read>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved, which the check misses in a template
  void call(Call what, Reply<Answer> reply, Read read) {
    const auto onOk = [onOk = std::move(reply.onOk), read](const ResponseEnvelope& envelope) {
      if (!onOk) return;
      if constexpr (std::is_invocable_v<Read, ResponseEnvelope>) {
        onOk(read(envelope));
      } else {
        onOk(read(envelope.response));
      }
    };
    callMethod(std::move(what), {reply.owner, std::move(reply.hold), onOk, std::move(reply.onErr)});
  }
  // And for one that only wants to know that it went well.
  void call(Call what, Reply<> reply);

  std::string addressOf(std::string_view method) const;

  const Phone& phone_;
  const BuildSettings& settings_;
  Stores& stores_;
  TranslateManager& translate_;
  Hooks hooks_;

 private:
  std::string formBody(const Call& call) const;
  void route(const Call& call, const std::string& sentToken, Reply<ResponseEnvelope>& reply,
             const RequestEvent& event);
  bool isOutdated(const std::string& sentToken) const;
  void showFatalFailures();
  std::string errorText(const std::string& detail) const;

  struct FatalFailure {
    std::string sentToken;
    std::string detail;
  };

  Alerts& alerts_;
  std::string endedToken_;
  int tokenChangesUnderWay_ = 0;
  std::vector<FatalFailure> fatalFailures_;
  std::vector<RequestHandle> cancelList_;
};

}  // namespace rovido
