/*
 * Opens TCP connections on Qt's event loop and wraps them for callers that poll. For a valid port,
 * connect starts an Attempt, which owns itself and ends once, by success, error or timeout. It
 * hands the callback either a QtTcpSocket, which then owns the Qt socket, or a SocketError.
 */
#include "desktop/qt_sockets.h"

#include <QTcpSocket>
#include <QTimer>

#include "desktop/qt_values.h"

namespace rovido::desktop {
namespace {

// Qt buffers whatever it is given; past this much unsent, the socket counts as full.
constexpr qint64 sendBufferSize = 256 << 10;
constexpr int connectTimeoutMs = 10'000;

class QtTcpSocket final : public TcpSocket {
 public:
  explicit QtTcpSocket(QTcpSocket* socket) : socket_(socket) {}
  // Never deleted at once: the socket may be in the middle of telling of itself.
  ~QtTcpSocket() override {
    close();
    socket_->deleteLater();
  }

  void setNoDelay(bool on) override { socket_->setSocketOption(QAbstractSocket::LowDelayOption, on ? 1 : 0); }

  bool canRead() override { return socket_->bytesAvailable() > 0; }
  bool canWrite() override { return isOpen() && socket_->bytesToWrite() < sendBufferSize; }

  // Takes what fits and reports how much, so the caller must keep the rest. With 262,000 bytes
  // unsent, 144 of the next 1000 are taken; with no room the result is 0 bytes and no error.
  Written write(std::string_view bytes) override {
    if (!isOpen()) return {.error = SocketError{std::string(SocketError::closedText)}};
    const qint64 room = std::max<qint64>(0, sendBufferSize - socket_->bytesToWrite());
    const qint64 given = std::min<qint64>(room, static_cast<qint64>(bytes.size()));
    const qint64 taken = given > 0 ? socket_->write(bytes.data(), given) : 0;
    if (taken < 0) return {.error = SocketError{socket_->errorString().toStdString()}};
    return {.bytes = static_cast<size_t>(taken)};
  }

  Read read(size_t most) override {
    // Buffered bytes come before the state check, so what arrived before the peer closed can still
    // be read. An empty result without an error means nothing has come yet.
    if (socket_->bytesAvailable() > 0)
      return {.bytes = socket_->read(static_cast<qint64>(most)).toStdString()};
    if (!isOpen()) return {.error = SocketError{std::string(SocketError::closedText)}};
    return {};
  }

  // Drops unsent data rather than waiting for it to go out.
  void close() override { socket_->abort(); }

 private:
  bool isOpen() const { return socket_->state() == QAbstractSocket::ConnectedState; }

  QTcpSocket* socket_;
};

// One connection on its way; it goes once it has told how it went.
class Attempt final : public QObject {
 public:
  Attempt(const std::string& host, int port, Callback<Sockets::Connection&> done)
      : socket_(new QTcpSocket(this)), done_(std::move(done)) {
    QObject::connect(socket_, &QTcpSocket::connected, this, [this] { succeed(); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
      // After a success socket_ is null while this object still awaits deletion, so the flag must
      // be checked before the socket is asked for its error.
      if (!finished_) fail(socket_->errorString().toStdString());
    });
    QTimer::singleShot(connectTimeoutMs, this, [this] { fail("Connection timed out"); });
    socket_->connectToHost(toQt(host), static_cast<quint16>(port));
  }

 private:
  void succeed() {
    if (finished_) return;
    finished_ = true;
    // Otherwise the socket, a child of this object, would be deleted with it.
    socket_->setParent(nullptr);
    Sockets::Connection connection = std::make_unique<QtTcpSocket>(socket_);
    socket_ = nullptr;
    done_(connection);  // when nobody takes it, the socket closes here
    // Not deleted at once, since this runs inside one of the socket's own signals.
    deleteLater();
  }

  void fail(const std::string& reason) {
    if (finished_) return;
    // Set before the abort, so that a signal it causes cannot report a second outcome.
    finished_ = true;
    socket_->abort();
    Sockets::Connection connection = SocketError{reason};
    done_(connection);
    deleteLater();
  }

  QTcpSocket* socket_;
  Callback<Sockets::Connection&> done_;
  bool finished_ = false;
};

}  // namespace

void QtSockets::connect(const std::string& host, int port, Callback<Connection&> done) {
  // Checked before the narrowing to 16 bits, which would turn 65537 into port 1.
  if (port <= 0 || port > 65535) {
    // Told later, as every outcome is.
    QTimer::singleShot(0, [done = std::move(done)] {
      Connection connection = SocketError{"Invalid port"};
      done(connection);
    });
    return;
  }
  new Attempt(host, port, std::move(done));
}

}  // namespace rovido::desktop
