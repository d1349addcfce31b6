// Notifications, notices, settings and support.
#include "api/methods/readers.h"
#include "base/address.h"
#include "platform/phone.h"
#include "store/stores.h"

namespace rovido {

void RovidoNetwork::getUnconfirmed(Callback<const Unconfirmed&> onOk) {
  const std::string user = stores_.USER_INFO.user_id.text;
  const auto onEnd = [this, user, onOk = std::move(onOk)](const RequestEvent& event) {
    if (!event.succeeded() || user != stores_.USER_INFO.user_id.text) return;
    const Json answer = Json::decode(event.response);
    const Json counters = answer["response"]["unconfirm_info"];
    if (answer["error"].isFalse() && counters.isObject()) onOk(Unconfirmed::read(counters));
  };
  phone_.http.request(
      {.url = addressOf("getUnconfirmed/" + percentEncode(user)), .longestAnswer = Json::longestDocument},
      {*this, onEnd});
}

void RovidoNetwork::getAlramList(int lastIndex, Reply<FirstThousand<AlramInfo>> reply) {
  call({"getAlramList", {{"lastIndex", lastIndex}}}, std::move(reply), listAt<AlramInfo>("alram_info"));
}

void RovidoNetwork::readAlram(const Id& alram_id) {
  send({.method = "readAlram", .fields = {{"alram_id", alram_id}}, .after = refreshUnconfirmed()});
}

void RovidoNetwork::viewAlram() { send({"viewAlram"}); }

void RovidoNetwork::getNoticeList(Reply<FirstThousand<NoticeInfo>> reply) {
  call({"getNoticeList"}, std::move(reply), listAt<NoticeInfo>("notice_info"));
}

void RovidoNetwork::noticeRead(const Id& notice_id) {
  send({.method = "noticeRead", .fields = {{"notice_id", notice_id}}, .after = refreshUnconfirmed()});
}

void RovidoNetwork::viewNotice() { send({"viewNotice"}); }

void RovidoNetwork::getPushList(Reply<FirstThousand<PushInfo>> reply) {
  call({"getPushList"}, std::move(reply), listAt<PushInfo>("push_info"));
}

void RovidoNetwork::setPushNegative(const Id& push_id, bool state, Reply<bool> reply) {
  call({"setPushNegative", {{"push_id", push_id}, {"state", state}}}, std::move(reply), flagAt("result"));
}

void RovidoNetwork::getFaqList(Reply<FirstThousand<FaqInfo>> reply) {
  call({"getFaqList"}, std::move(reply), listAt<FaqInfo>("faq_info"));
}

void RovidoNetwork::submitContact(const std::string& title, const std::string& content,
                                  const std::string& email, Reply<> reply) {
  call({"submitContact", {{"title", title}, {"content", content}, {"email", email}}}, std::move(reply));
}

}  // namespace rovido
