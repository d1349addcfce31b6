// The chat relay's clients: a connection to one channel that sends framed JSON records and commands, polls
// its socket once a frame, and cuts each complete JSON frame out of what arrives. Parlox speaks the relay's
// plain commands; MySocket, the second client, names the user in its commands and can enter a room.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/lifetime.h"
#include "base/time.h"
#include "managers/runtime_manager.h"
#include "platform/socket.h"

namespace rovido {

class Clock;
struct UserInfo;

// What a client needs of the phone and the app.
struct RelayDeps {
  Sockets& sockets;
  const Clock& clock;
  RuntimeManager& runtime;
  std::function<void(std::string_view)> log;  // the console's
};

// Where the relay is: `new` is given them.
struct RelayAddress {
  std::string server;
  int port = 0;
};

namespace relay {

inline constexpr std::string_view jsonStart = "__JSON__START__";
inline constexpr std::string_view jsonEnd = "__JSON__END__";
inline constexpr std::string_view defaultChannel = "test-channel";
inline constexpr Millis writableWait = 3s;

// The bytes of each command, which is what the two clients differ in.
struct Commands {
  std::function<std::string(const std::string& channel)> subscribe;
  std::function<std::string()> suspend;
  std::function<std::string()> resume;
};

// A name that goes into the subscribe command as it stands, so it may hold no marker and no line end.
bool isChannelName(const std::string& channel);
// False, after a line in the log, for an address without a server or a port.
bool isComplete(const RelayDeps& deps, const RelayAddress& address);

Commands parloxCommands();
// Naming the user by the id it has when the command goes.
Commands userCommands(const UserInfo& user);

}  // namespace relay

class RelayClient : public Owner {
 public:
  using Receive = std::function<void(const Json& record)>;
  struct Subscription {
    std::string channel;  // empty: the default channel
    Receive callback;     // empty: one that does nothing
    // How the connection went, as subscribe's answer: true once the subscribe command has gone, false when
    // the connection failed or the socket did not become writable in time.
    std::function<void(bool subscribed)> onSubscribed;
  };

  RelayClient(const RelayDeps& deps, RelayAddress address, relay::Commands commands);
  ~RelayClient();

  // The connection is made without waiting: commands given meanwhile go out after the subscribe command, in
  // their order.
  void subscribe(Subscription subscription);
  // Without a channel or callback stored, nothing and false; else a new subscription with the stored ones.
  bool reconnect();
  // True when the command was handed to the socket, or waits for the connection under way; false when it
  // is lost. A client without a socket tries one reconnect, and the command is lost.
  bool command(std::string bytes);
  bool publish(const Json& message);
  bool suspend() { return command(commands_.suspend()); }
  bool resume() { return command(commands_.resume()); }
  // Closes and drops the socket and empties the buffer; `stopsPolling` ends the per-frame reading as well.
  void close(bool stopsPolling);
  void enterFrame();

  const RelayDeps& deps() const { return deps_; }
  const std::string& server() const { return address_.server; }
  int port() const { return address_.port; }
  const std::string& channel() const { return channel_; }
  // The socket is there, or on its way.
  bool hasSocket() const { return state_ != State::none; }
  bool isPolling() const { return polling_.has_value(); }
  const std::string& buffer() const { return buffer_; }

 private:
  enum class State { none, connecting, waitingToWrite, connected };

  void connect();
  void connected(Sockets::Connection& connection);
  void subscribed(bool succeeded);
  bool write(std::string bytes);
  bool writeOut();
  void flush();
  void readArrived();
  void cutFrames();
  void dropSocket();

  RelayDeps deps_;
  const RelayAddress address_;
  const relay::Commands commands_;
  std::string channel_;
  std::optional<Subscription> stored_;
  std::unique_ptr<TcpSocket> sock_;
  State state_ = State::none;
  Scope attempt_;                     // the connection under way, and its wait for the socket to take writes
  Millis writableBy_{0};              // while waiting to write
  std::vector<std::string> waiting_;  // commands given while the connection was on its way
  size_t waitingBytes_ = 0;
  std::string outgoing_;  // what the socket has not taken yet, so that no frame is cut short
  std::string buffer_;
  std::optional<RuntimeManager::Ticket> polling_;
};

// `libs.Parlox`: the relay's own client.
class Parlox final {
 public:
  // `new`: none without a server or a port.
  static std::unique_ptr<Parlox> make(const RelayDeps& deps, RelayAddress address);

  explicit Parlox(const RelayDeps& deps, RelayAddress address)
      : client_(deps, std::move(address), relay::parloxCommands()) {}

  // A channel that could not stand in the command connects nowhere, after a line in the log.
  void subscribe(RelayClient::Subscription subscription);
  // When connected, also ends the polling; the stored channel and callback stay.
  void unsubscribe() { client_.close(client_.hasSocket()); }
  bool reconnect() { return client_.reconnect(); }
  bool send(const Json& message) { return client_.publish(message); }
  bool suspend() { return client_.suspend(); }
  bool resume() { return client_.resume(); }
  void enterFrame() { client_.enterFrame(); }

  const RelayClient& client() const { return client_; }

 private:
  RelayClient client_;
};

// `utils.mySocket`, which nothing requires: the same client in the user's words, with room entry.
class MySocket final {
 public:
  static std::unique_ptr<MySocket> make(const RelayDeps& deps, RelayAddress address, const UserInfo& user);

  MySocket(const RelayDeps& deps, RelayAddress address, const UserInfo& user)
      : user_(user), client_(deps, std::move(address), relay::userCommands(user)) {}

  void subscribe(RelayClient::Subscription subscription) { client_.subscribe(std::move(subscription)); }
  void subscribeAdmin(RelayClient::Subscription subscription) { subscribe(std::move(subscription)); }
  bool reconnect() { return client_.reconnect(); }
  bool publish(const Json& message) { return client_.publish(message); }
  bool suspend() { return client_.suspend(); }
  bool resume() { return client_.resume(); }
  // False without a room name.
  bool enterChatRoom(const std::string& room_name);
  // The polling goes on.
  void disconnect() { client_.close(false); }
  void enterFrame() { client_.enterFrame(); }

  const RelayClient& client() const { return client_; }

 private:
  const UserInfo& user_;
  RelayClient client_;
};

}  // namespace rovido
