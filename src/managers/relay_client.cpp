/*
 * Keeps one relay connection at a time and moves it from connecting, through waiting for a
 * writable socket, to connected. Commands pass through command(), which writes them, queues them
 * in waiting_ or, without a socket, starts a reconnect. enterFrame() drives the rest: it ends the
 * wait, sends what outgoing_ still owes, and reads bytes into buffer_, from which cutFrames()
 * hands records to the stored callback. Callbacks may destroy the client, so code that goes on
 * after one checks its Lifetime first.
 */
#include "managers/relay_client.h"

#include "api/chat.h"
#include "platform/clock.h"
#include "store/records.h"

namespace rovido {
namespace relay {
namespace {

constexpr size_t readChunk = 64 << 10;
// Tested before each read, so a frame can pass it by less than one chunk; with full chunks reading
// stops after 16.
constexpr size_t mostReadInAFrame = 1 << 20;
// A relay that never ends its frames, or never takes what is written, costs no more than this.
constexpr size_t largestBuffer = 1 << 20;

std::string withUser(std::string_view start, const UserInfo& user, std::string_view end) {
  return std::string(start) + frameSafe(Json::object({{"user_id", user.user_id}}).encode()) +
         std::string(end);
}

}  // namespace

bool isChannelName(const std::string& channel) {
  return channel.find("__") == std::string::npos && channel.find_first_of("\r\n") == std::string::npos;
}

bool isComplete(const RelayDeps& deps, const RelayAddress& address) {
  if (!address.server.empty() && address.port > 0) return true;
  deps.log("Parlox requires server and port to be specified");
  return false;
}

Commands parloxCommands() {
  return {
      .subscribe = [](const std::string& channel) { return "__SUBSCRIBE__" + channel + "__ENDSUBSCRIBE__"; },
      .suspend = [] { return std::string("__SUSPEND____ENDSUSPEND__"); },
      .resume = [] { return std::string("__RESUME____ENDRESUME__"); }};
}

// The functions hold a reference, so the user must outlive the client that keeps them.
Commands userCommands(const UserInfo& user) {
  return {.subscribe =
              [&user](const std::string&) { return withUser("__SUBSCRIBE__", user, "__ENDSUBSCRIBE__"); },
          .suspend = [&user] { return withUser("__SUSPEND__", user, "__ENDSUSPEND__"); },
          .resume = [&user] { return withUser("__RESUME__", user, "__ENDRESUME__"); }};
}

}  // namespace relay

RelayClient::RelayClient(const RelayDeps& deps, RelayAddress address, relay::Commands commands)
    : deps_(deps), address_(std::move(address)), commands_(std::move(commands)) {
  polling_ = deps_.runtime.eventUpdate(*this, [this] { enterFrame(); });
}

RelayClient::~RelayClient() { close(true); }

void RelayClient::subscribe(Subscription subscription) {
  if (subscription.channel.empty()) subscription.channel = relay::defaultChannel;
  if (!subscription.callback) subscription.callback = [](const Json&) {};
  channel_ = subscription.channel;
  stored_ = std::move(subscription);
  connect();
}

bool RelayClient::reconnect() {
  deps_.log("Parlox: attempt to reconnect...");
  if (!stored_) return false;
  // The parameter is taken by value, so stored_ is copied before subscribe() assigns to it.
  subscribe(*stored_);
  return true;
}

void RelayClient::connect() {
  // Goes first because it sets the state to none and renews attempt_, so that an earlier attempt
  // can no longer answer. It leaves waiting_ alone: commands queued for that attempt go out on
  // this one.
  dropSocket();
  state_ = State::connecting;
  deps_.sockets.connect(address_.server, address_.port,
                        {attempt_, [this](Sockets::Connection& connection) { connected(connection); }});
}

void RelayClient::connected(Sockets::Connection& connection) {
  if (const auto* error = std::get_if<SocketError>(&connection)) {
    deps_.log("Parlox connection error: " + error->text);
    deps_.log("Problems with server..?");
    state_ = State::none;
    return subscribed(false);
  }
  sock_ = std::move(std::get<std::unique_ptr<TcpSocket>>(connection));
  sock_->setNoDelay(true);
  state_ = State::waitingToWrite;
  // A socket that connects at 10 s and stays unwritable is given up on the first frame at or after
  // 13 s.
  writableBy_ = deps_.clock.now() + relay::writableWait;
  if (sock_->canWrite()) subscribed(true);
}

void RelayClient::subscribed(bool succeeded) {
  const Lifetime alive(*this);
  // Taken out before the loop, because command() can append to waiting_ again while the old
  // commands are being handed on.
  auto waiting = std::exchange(waiting_, {});
  waitingBytes_ = 0;
  if (succeeded) {
    state_ = State::connected;
    // Written before the waiting commands, so that the relay hears of the subscription first.
    write(commands_.subscribe(channel_));
  }
  // In their order, as if each had been given now: after a failure, the first tries to reconnect and the
  // others wait for that.
  for (std::string& bytes : waiting) {
    command(std::move(bytes));
    if (!alive.alive()) return;
  }
  // Comes last, since the callback may destroy the client.
  if (stored_ && stored_->onSubscribed) stored_->onSubscribed(succeeded);
}

bool RelayClient::command(std::string bytes) {
  switch (state_) {
    case State::none:
      deps_.log("Parlox: Attempt to publish without valid subscription (bad socket)");
      reconnect();
      return false;
    case State::connecting:
    case State::waitingToWrite:
      // Counted first and taken back on refusal: with 1,000,000 bytes waiting, 50,000 more would
      // make 1,050,000, over the 1,048,576 allowed, so the command is refused and the count
      // returns to 1,000,000.
      waitingBytes_ += bytes.size();
      if (waitingBytes_ > relay::largestBuffer) {
        waitingBytes_ -= bytes.size();
        deps_.log("Parlox publish error: send buffer full  sent 0 bytes");
        return false;
      }
      waiting_.push_back(std::move(bytes));
      return true;
    case State::connected: return write(std::move(bytes));
  }
  return false;
}

bool RelayClient::publish(const Json& message) {
  return command(std::string(relay::jsonStart) + frameSafe(message.encode()) + std::string(relay::jsonEnd));
}

bool RelayClient::write(std::string bytes) {
  // A command that does not fit is refused whole, so that outgoing_ never ends in part of a frame.
  if (outgoing_.size() + bytes.size() > relay::largestBuffer) {
    deps_.log("Parlox publish error: send buffer full  sent 0 bytes");
    return false;
  }
  outgoing_ += bytes;
  return writeOut();
}

// What the socket does not take goes first next time, so that no frame is cut short. A failed write loses
// what was owed, and a closed connection is made again.
bool RelayClient::writeOut() {
  const TcpSocket::Written written = sock_->write(outgoing_);
  if (!written.error) {
    // If the socket takes 120 of 300 bytes, the other 180 stay at the front. That still counts as
    // success, even when it takes none.
    outgoing_.erase(0, written.bytes);
    return true;
  }
  deps_.log("Parlox publish error: " + written.error->text + "  sent " + std::to_string(written.bytes) +
            " bytes");
  outgoing_.clear();
  // After any other error the socket and the connected state stay, and later commands use them.
  if (written.error->isClosed()) reconnect();
  return false;
}

void RelayClient::flush() {
  if (!outgoing_.empty() && sock_->canWrite()) writeOut();
}

// stored_ is kept, so reconnect() still works afterwards. The waiting commands are dropped, or
// they would go out after the next subscription. onSubscribed is not called for an attempt that
// this ends.
void RelayClient::close(bool stopsPolling) {
  if (stopsPolling && polling_) {
    deps_.runtime.expire(*polling_);
    polling_.reset();
  }
  dropSocket();
  waiting_.clear();
  waitingBytes_ = 0;
}

void RelayClient::dropSocket() {
  attempt_.renew();
  if (sock_) sock_->close();
  sock_.reset();
  state_ = State::none;
  outgoing_.clear();
  buffer_.clear();  // a frame that the old connection left half told
}

void RelayClient::enterFrame() {
  const Lifetime alive(*this);
  if (state_ == State::waitingToWrite) {
    if (sock_->canWrite()) {
      subscribed(true);
    } else if (deps_.clock.now() >= writableBy_) {
      // Nothing was sent, so the next command connects again.
      deps_.log("Parlox connection error: timeout");
      deps_.log("Problems with server..?");
      // Before subscribed(false), so that the waiting commands find the state none and the first
      // of them reconnects.
      dropSocket();
      subscribed(false);
    }
    if (!alive.alive()) return;
  }
  // Not in the earlier states, where nothing may go out before the subscribe command.
  if (state_ == State::connected) flush();
  readArrived();
}

void RelayClient::readArrived() {
  if (!sock_ || !sock_->canRead()) return;
  bool appended = false;
  for (size_t total = 0; total < relay::mostReadInAFrame;) {
    // A closed connection is noticed only at the next write.
    const TcpSocket::Read read = sock_->read(relay::readChunk);
    if (read.bytes.empty()) break;
    total += read.bytes.size();
    for (const char c : read.bytes) {
      // Line ends go before the markers are looked for, so one inside a marker does not hide it.
      // JSON text loses nothing by this, as its strings carry line ends escaped.
      if (c != '\r' && c != '\n') buffer_ += c;
    }
    appended = true;
  }
  if (appended) cutFrames();
}

// Delivers each complete frame and leaves an unfinished one for later reads. With a 15-character
// start marker at 0 and the payload {"a":1}, the end marker is found at 22, and 35 characters are
// removed.
void RelayClient::cutFrames() {
  const Lifetime alive(*this);
  for (;;) {
    const size_t start = buffer_.find(relay::jsonStart);
    const size_t end = buffer_.find(relay::jsonEnd);
    if (end != std::string::npos && (start == std::string::npos || end < start)) {
      // The rest of a frame that a marker in its text cut short.
      buffer_.erase(0, end + relay::jsonEnd.size());
      continue;
    }
    if (start == std::string::npos || end == std::string::npos) break;
    const size_t payloadStart = start + relay::jsonStart.size();
    const Json record = Json::decode(std::string_view(buffer_).substr(payloadStart, end - payloadStart));
    // Removed before the callback runs: a callback that reconnects clears buffer_, and these
    // positions would no longer hold. The next turn searches afresh.
    buffer_.erase(start, end + relay::jsonEnd.size() - start);
    if (!record.isObject()) continue;  // the receiver expects a record
    // Needs no null check: a socket exists only after subscribe(), which sets stored_ and fills in
    // an empty callback.
    stored_->callback(record);
    if (!alive.alive()) return;
  }
  if (buffer_.size() > relay::largestBuffer) {
    // No end marker is left here, so only the last start marker can open a frame worth finishing.
    // If that frame alone is over the limit, it goes too.
    const size_t start = buffer_.rfind(relay::jsonStart);
    buffer_.erase(0, start == std::string::npos ? buffer_.size() : start);
    if (buffer_.size() > relay::largestBuffer) buffer_.clear();
  }
}

std::unique_ptr<Parlox> Parlox::make(const RelayDeps& deps, RelayAddress address) {
  if (!relay::isComplete(deps, address)) return nullptr;
  return std::make_unique<Parlox>(deps, std::move(address));
}

void Parlox::subscribe(RelayClient::Subscription subscription) {
  // A refused name leaves the present subscription as it is, and onSubscribed is not called. An
  // empty name passes and becomes the default channel.
  if (!relay::isChannelName(subscription.channel)) {
    return client_.deps().log("Parlox: a channel cannot hold \"__\" or a line end");
  }
  client_.subscribe(std::move(subscription));
}

std::unique_ptr<MySocket> MySocket::make(const RelayDeps& deps, RelayAddress address, const UserInfo& user) {
  if (!relay::isComplete(deps, address)) return nullptr;
  return std::make_unique<MySocket>(deps, std::move(address), user);
}

bool MySocket::enterChatRoom(const std::string& room_name) {
  if (room_name.empty()) return false;
  // An unset nickname and an empty one both become NONAME. The values are read now, even if the
  // command then waits for the connection.
  const std::string nickname = user_.nickname.value_or("");
  const Json room = Json::object({{"room_name", room_name},
                                  {"room_type", "livechat"},
                                  {"user_id", user_.user_id ? Json(user_.user_id) : Json("NOID")},
                                  {"nickname", nickname.empty() ? "NONAME" : nickname}});
  return client_.command("__ROOMIN__" + frameSafe(room.encode()) + "__ENDROOMIN__");
}

}  // namespace rovido
