#include "api/api_client.h"

#include "base/address.h"
#include "platform/phone.h"
#include "store/alerts.h"
#include "store/build_settings.h"
#include "store/stores.h"

namespace rovido {
namespace {

std::string errorCode(std::string_view code, int status) {
  return "[ ERRCODE: " + std::string(code) + std::to_string(status) + "]";
}

ServerStateInfo readServerState(const Json& json) {
  return {readLocalString(json["server_down_title"]), readLocalString(json["server_down_content"])};
}

}  // namespace

ResponseEnvelope ResponseEnvelope::read(const Json& json) {
  return {.server_down = json["server_down"].isTrue(),
          .error = json["error"].isTrue(),
          .message = json["message"].optionalText(),
          .status = json["status"].text(),
          .response = json["response"]};
}

ApiClient::ApiClient(const Phone& phone, const BuildSettings& settings, Stores& stores,
                     TranslateManager& translate, Alerts& alerts, Hooks hooks)
    : phone_(phone),
      settings_(settings),
      stores_(stores),
      translate_(translate),
      hooks_(std::move(hooks)),
      alerts_(alerts) {}

void ApiClient::callMethod(Call call, Reply<ResponseEnvelope> reply) {
  HttpRequest request{.method = HttpRequest::Method::POST,
                      .url = addressOf(call.method),
                      .body = formBody(call),
                      .longestAnswer = Json::longestDocument};
  call.fields.clear();  // a password is kept no longer than it takes to send it
  if (call.token != Call::Token::kept) ++tokenChangesUnderWay_;
  auto onEnd = [this, call = std::move(call), sentToken = stores_.USER_INFO.access_token,
                reply =
                    std::make_shared<Reply<ResponseEnvelope>>(std::move(reply))](const RequestEvent& event) {
    if (call.token != Call::Token::kept) --tokenChangesUnderWay_;
    route(call, sentToken, *reply, event);
    showFatalFailures();
  };
  phone_.http.request(std::move(request), {*this, std::move(onEnd)});
}

void ApiClient::call(Call what, Reply<> reply) {
  const auto onOk = [onOk = std::move(reply.onOk)](const ResponseEnvelope&) { run(onOk); };
  callMethod(std::move(what), {reply.owner, std::move(reply.hold), onOk, std::move(reply.onErr)});
}

std::string ApiClient::addressOf(std::string_view method) const {
  return addressOn(settings_.ROVIDO_URL, "/" + std::string(method));
}

std::string ApiClient::formBody(const Call& call) const {
  const UserInfo& user = stores_.USER_INFO;
  const Position position = call.position.value_or(hooks_.position());
  Fields fields{{"user_id", user.user_id.text},
                {"lang", std::string(languageKey(translate_.getLangCode()))},
                {"u_id", user.id ? user.id->text : "false"},
                {"nickname", user.nickname.value_or("")},
                {"lat", position.lat},
                {"lon", position.lon}};
  if (!user.access_token.empty()) fields.emplace_back("tokken", user.access_token);
  fields.insert(fields.end(), call.fields.begin(), call.fields.end());

  std::string body;
  for (const auto& [name, value] : fields) {
    if (value) body.append(body.empty() ? "" : "&").append(name).append("=").append(urlEncode(*value));
  }
  return body;
}

void ApiClient::route(const Call& call, const std::string& sentToken, Reply<ResponseEnvelope>& reply,
                      const RequestEvent& event) {
  reply.hold.release();
  const auto fail = [&](const Failure& failure, const std::string& detail) {
    if (!reply.onErr) return fatalFailures_.push_back({sentToken, detail});
    if (reply.owner.alive()) reply.onErr(failure);
  };

  if (event.status == RequestEvent::noConnection) {
    return fatalFailures_.push_back({sentToken, errorCode("1", event.status)});
  }
  // An answer that is longer than any real one fails as one cut short does, before it is read.
  const bool isTooLong = event.response.size() > Json::longestDocument;
  if (!event.succeeded() || isTooLong) {
    return fail({.status = event.status, .response = isTooLong ? "" : event.response},
                call.method + "<---" + errorCode("2", event.status));
  }
  const auto envelope = ResponseEnvelope::read(Json::decode(event.response));
  if (envelope.server_down) return hooks_.serverDown(readServerState(envelope.response["server_state_info"]));
  const Failure failure{.message = envelope.message, .response = envelope.response.text()};
  if (envelope.error) return fail(failure, "[" + envelope.message.value_or(" ") + "]" + call.method);
  const bool isComplete = !call.isComplete || call.isComplete(envelope.response);
  if (envelope.status != "ok" || !isComplete) return fail(failure, errorCode("3", event.status));

  const bool isCurrent = !isOutdated(sentToken);
  if (call.token == Call::Token::ended) endedToken_ = sentToken;
  if (isCurrent) run(call.before, envelope);
  if (reply.owner.alive()) run(reply.onOk, envelope);
  if (isCurrent) run(call.after, envelope);
}

bool ApiClient::isOutdated(const std::string& sentToken) const {
  return sentToken != stores_.USER_INFO.access_token || (!sentToken.empty() && sentToken == endedToken_);
}

// A refusal can overtake the answer of the log-out that caused it, so it waits for that answer.
void ApiClient::showFatalFailures() {
  if (tokenChangesUnderWay_ > 0) return;
  for (const FatalFailure& failure : std::exchange(fatalFailures_, {})) {
    if (!isOutdated(failure.sentToken)) alerts_.showFatal(errorText(failure.detail));
  }
}

std::string ApiClient::errorText(const std::string& detail) const {
  return translate_.getMessage("net_error") + "\n\n" + detail;
}

void ApiClient::callChatService(const std::string& url, const Json& fields, Callback<const Json&> callback) {
  Json::Members body = fields.members();
  body.emplace_back("auth", settings_.chatServiceAuth);
  const auto onEnd = [this, callback = std::move(callback)](const RequestEvent& event) {
    if (event.succeeded()) return callback(Json::decode(event.response));
    alerts_.showText(errorText(errorCode("JIVER ", event.status)));
  };
  phone_.http.request({.method = HttpRequest::Method::POST,
                       .url = url,
                       .body = Json::object(body).encode(),
                       .longestAnswer = Json::longestDocument},
                      {*this, onEnd});
}

void ApiClient::addId(RequestHandle handle) {
  std::erase_if(cancelList_, [](const RequestHandle& listed) { return !listed; });
  cancelList_.push_back(std::move(handle));
}

void ApiClient::cancelAll() {
  for (const RequestHandle& cancel : std::exchange(cancelList_, {})) cancel();
}

}  // namespace rovido
