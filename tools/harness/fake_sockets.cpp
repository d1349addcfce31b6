/*
 * Carries bytes between the app's sockets and the listening peers through shared FakePipe objects,
 * one for each connection. connect() only queues an attempt, or sends it outside when outside_ is
 * set and no peer listens there; deliverDue() pairs each queued attempt with a peer and hands the
 * app its end. The peer holds the same pipe, so what the app writes lies in toPeer until pump()
 * takes it. Both kinds of socket report their writes through tellsWrites(), which numbers the
 * connections in one series.
 */
#include "harness/fake_sockets.h"

#include <algorithm>
#include <stdexcept>

#include "base/json.h"
#include "managers/relay_client.h"

namespace rovido::harness {
namespace {

SocketError closed() { return {std::string(SocketError::closedText)}; }

class FakeSocket final : public TcpSocket {
 public:
  FakeSocket(std::shared_ptr<FakePipe> pipe, Callback<std::string_view> wrote)
      : pipe_(std::move(pipe)), wrote_(std::move(wrote)) {}
  ~FakeSocket() override { close(); }

  void setNoDelay(bool on) override { pipe_->noDelay = on; }
  bool canRead() override { return !pipe_->closedByApp && !pipe_->toApp.empty(); }
  bool canWrite() override { return pipe_->isOpen() && pipe_->writable; }

  // Takes at most writeRoom bytes and says how many, so the caller must send the rest itself: with
  // a writeRoom of 4, a write of 6 bytes returns 4. A pipe that is open but not writable takes 0
  // bytes without an error. wrote_ hears just the part that was taken.
  Written write(std::string_view bytes) override {
    if (!pipe_->isOpen()) return {.error = closed()};
    const size_t taken = pipe_->writable ? std::min(bytes.size(), pipe_->writeRoom) : 0;
    pipe_->toPeer.append(bytes.substr(0, taken));
    if (taken > 0) wrote_(bytes.substr(0, taken));
    return {.bytes = taken};
  }

  Read read(size_t most) override {
    if (pipe_->closedByApp) return {.error = closed()};
    // The peer's hang-up shows only once toApp is empty, so bytes sent before it can still be
    // read. An open pipe with nothing in it gives an empty Read, not an error.
    if (pipe_->toApp.empty()) return pipe_->closedByPeer ? Read{.error = closed()} : Read{};
    Read read{.bytes = pipe_->toApp.substr(0, most)};
    pipe_->toApp.erase(0, read.bytes.size());
    return read;
  }

  // Sets a flag and leaves the bytes alone, so a peer that holds the pipe can still take what was
  // written before the close. The destructor comes here too, so a second close must stay harmless.
  void close() override { pipe_->closedByApp = true; }

 private:
  std::shared_ptr<FakePipe> pipe_;
  Callback<std::string_view> wrote_;
};

// The app's end of a real connection, whose writes are told.
class OutsideSocket final : public TcpSocket {
 public:
  OutsideSocket(std::unique_ptr<TcpSocket> socket, Callback<std::string_view> wrote,
                std::shared_ptr<bool> open)
      : socket_(std::move(socket)), wrote_(std::move(wrote)), open_(std::move(open)) {}
  ~OutsideSocket() override { close(); }

  void setNoDelay(bool on) override { socket_->setNoDelay(on); }
  bool canRead() override { return socket_->canRead(); }
  bool canWrite() override { return socket_->canWrite(); }

  Written write(std::string_view bytes) override {
    Written written = socket_->write(bytes);
    if (written.bytes > 0) wrote_(bytes.substr(0, written.bytes));
    return written;
  }

  Read read(size_t most) override { return socket_->read(most); }

  void close() override {
    *open_ = false;
    socket_->close();
  }

 private:
  std::unique_ptr<TcpSocket> socket_;
  Callback<std::string_view> wrote_;
  // Owned by this socket alone; FakeSockets keeps a weak reference, which expires when the socket
  // is destroyed.
  std::shared_ptr<bool> open_;
};

}  // namespace

Callback<std::string_view> FakeSockets::tellsWrites(const std::string& address) {
  // The capture of ++made_ runs once, when the connection is made, so a refused attempt uses up no
  // number. wrote is looked up at each write and may therefore be set after connecting.
  return {*this, [this, address, connection = ++made_](std::string_view bytes) {
            if (wrote) wrote(address, connection, bytes);
          }};
}

void FakeSockets::goOutside(Attempt attempt) {
  const std::string address = attempt.host + ":" + std::to_string(attempt.port);
  outside_->connect(attempt.host, attempt.port,
                    {*this, [this, address, done = std::move(attempt.done)](Connection& connection) {
                       if (auto* socket = std::get_if<std::unique_ptr<TcpSocket>>(&connection)) {
                         auto open = std::make_shared<bool>(true);
                         outsideOpen_.push_back(open);
                         // The variant is overwritten before done sees it, so the app gets the
                         // wrapper instead of the bare socket. A SocketError passes through
                         // untouched.
                         connection = std::make_unique<OutsideSocket>(std::move(*socket),
                                                                      tellsWrites(address), std::move(open));
                       }
                       done(connection);
                     }});
}

void RecordingRelay::accept(std::shared_ptr<FakePipe> pipe) {
  // Just these two settings are copied from newPipe; bytes or closed flags set there have no
  // effect.
  pipe->writable = newPipe.writable;
  pipe->writeRoom = newPipe.writeRoom;
  connections_.push_back({std::move(pipe), {}});
}

void RecordingRelay::pump() {
  for (Connection& connection : connections_)
    connection.received += std::exchange(connection.pipe->toPeer, {});
}

const RecordingRelay::Connection& RecordingRelay::at(size_t connection) const {
  if (connections_.empty()) throw std::logic_error("nothing has connected to the relay");
  // The value of last is the largest size_t, a mark for the newest connection rather than an
  // index. Another number out of range makes vector::at throw. The reference holds until the next
  // accept(), which may move the elements.
  return connections_.at(connection == last ? connections_.size() - 1 : connection);
}

const std::string& RecordingRelay::received(size_t connection) const { return at(connection).received; }
FakePipe& RecordingRelay::pipe(size_t connection) const { return *at(connection).pipe; }
void RecordingRelay::send(std::string_view bytes, size_t connection) const {
  pipe(connection).toApp += bytes;
}
void RecordingRelay::hangUp(size_t connection) const { pipe(connection).closedByPeer = true; }

void FakeSockets::connect(const std::string& host, int port, Callback<Connection&> done) {
  log_.push_back(host + ":" + std::to_string(port));
  // Without outside_ the address is not looked up until deliverDue(), so a peer that starts to
  // listen after connect() but before that call is still found.
  if (outside_ && !peers_.contains({host, port})) return goOutside({host, port, std::move(done)});
  attempts_.push_back({host, port, std::move(done)});
}

void FakeSockets::deliverDue() {
  if (outside_) outside_->deliverDue();
  // The whole list is taken out first, so a connect() made from within done waits for the next
  // call instead of growing the list being walked.
  for (auto attempts = std::exchange(attempts_, {}); Attempt & attempt : attempts) {
    const auto peer = peers_.find({attempt.host, attempt.port});
    if (peer == peers_.end()) {
      Connection refused = SocketError{"connection refused"};
      attempt.done(refused);
      continue;
    }
    auto pipe = std::make_shared<FakePipe>();
    peer->second->accept(pipe);
    pipes_.push_back(pipe);
    Connection made =
        std::make_unique<FakeSocket>(pipe, tellsWrites(attempt.host + ":" + std::to_string(attempt.port)));
    attempt.done(made);
  }
  std::erase_if(pipes_, [](const std::weak_ptr<FakePipe>& pipe) { return pipe.expired(); });
  std::erase_if(outsideOpen_, [](const std::weak_ptr<bool>& open) { return open.expired(); });
  // Pumping comes after the attempts, so what the app writes from within done reaches its peer in
  // this same call.
  for (const auto& [address, peer] : peers_) peer->pump();
}

size_t FakeSockets::openConnections() const {
  const auto outside = std::ranges::count_if(outsideOpen_, [](const std::weak_ptr<bool>& weak) {
    const auto open = weak.lock();
    return open && *open;
  });
  // A peer may keep its pipe after the app's socket is gone, so a live reference is not enough and
  // closedByApp decides. A pipe that only the peer has closed still counts.
  return outside + std::ranges::count_if(pipes_, [](const std::weak_ptr<FakePipe>& weak) {
           const auto pipe = weak.lock();
           return pipe && !pipe->closedByApp;
         });
}

// Builds bytes fit for send(): one encoded record between relay::jsonStart and relay::jsonEnd. The
// channel comes from the argument, not from the message.
std::string RecordingRelay::relayed(const ChatMessage& message, std::string_view channel) {
  const Json record = Json::object({{"sent_user_id", message.sent_user_id},
                                    {"channel_id", std::string(channel)},
                                    {"message", message.message},
                                    {"type", "message"},
                                    {"reg_date", message.reg_date},
                                    {"reg_month", message.reg_month},
                                    {"reg_day", message.reg_day},
                                    {"reg_time", message.reg_time}});
  return std::string(relay::jsonStart) + record.encode() + std::string(relay::jsonEnd);
}

}  // namespace rovido::harness
