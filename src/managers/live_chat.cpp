/*
 * Opens a relay connection for one channel and turns chat records into JSON on the way out and
 * back on the way in. newConnect tests the options before it constructs, the constructor
 * subscribes, and both send methods meet in sendMessage, which addresses the record.
 */
#include "managers/live_chat.h"

#include "base/text.h"
#include "store/build_settings.h"
#include "store/records.h"

namespace rovido {

RelayAddress chatRelay(const BuildSettings& settings) {
  return {settings.chatRelayHost, settings.chatRelayPort};
}

std::unique_ptr<LiveChat> LiveChat::newConnect(const RelayDeps& deps, const RelayAddress& relay,
                                               const UserInfo& user, Options options) {
  if (!options.channel || !relay::isChannelName(options.channel.text)) {
    deps.log("ERROR CHANNEL NOT SETTING");
    return nullptr;
  }
  // A build that names no relay asks nothing of one.
  if (!relay::isComplete(deps, relay)) return nullptr;
  return std::make_unique<LiveChat>(deps, relay, user, std::move(options));
}

LiveChat::LiveChat(const RelayDeps& deps, const RelayAddress& relay, const UserInfo& user, Options options)
    : ip(relay.server),
      port(relay.port),
      channel(options.channel),
      user_id(user.user_id),
      client_(deps, relay) {
  // The constructor tests no name itself; that is done in newConnect. The callback owns the
  // receiver that it was given, which may be empty.
  client_.subscribe({.channel = channel.text,
                     .callback = [receive = std::move(options.receiveCallBack)](const Json& record) {
                       if (receive) receive(ChatMessage::read(record));
                     }});
}

void LiveChat::send(const std::string& text) {
  sendMessage({.message = trim(text), .type = ChatMessage::Type::message});
}

void LiveChat::sendData(const Json& record) {
  // An absent record goes out as "{}", so the text is still JSON.
  const Json content = record.isAbsent() ? Json::object({}) : record;
  sendMessage({.message = content.encode(), .type = ChatMessage::Type::data});
}

// Each from a fresh copy of the outgoing template.
void LiveChat::sendMessage(ChatMessage message) {
  // Set here for both kinds, so send and sendData fill in just the text and the type.
  message.sent_user_id = user_id.text;
  message.channel_id = channel;
  client_.send(message.toJson());
}

}  // namespace rovido
