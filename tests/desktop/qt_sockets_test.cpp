// The desktop's TCP sockets against the sample server's chat relay, on the loopback interface.
#include "desktop/qt_sockets.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>
#include <nlohmann/json.hpp>

#include "harness/headless_phone.h"
#include "sample-server/chat_listener.h"

namespace rovido {
namespace {

// Marks at both ends set a command off, so two of them can travel in a single write, as the tests
// do.
constexpr auto subscribe = "__SUBSCRIBE__moon-gate__ENDSUBSCRIBE__";
constexpr auto publish = R"(__JSON__START__{"message":"달 a_b","type":"message"}__JSON__END__)";

struct QtSocketsTest : testing::Test, Owner {
  // Runs the event loop until the condition holds, for ten seconds at most.
  bool until(const std::function<bool()>& condition) {
    // The condition is tried before the clock, so one that already holds returns at once, without
    // running any events.
    const QDeadlineTimer deadline(10'000);
    while (!condition()) {
      if (deadline.hasExpired()) return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
  }

  // The connection, once it has been made or has failed.
  Sockets::Connection connect(int port) {
    std::optional<Sockets::Connection> outcome;
    sockets.connect("127.0.0.1", port,
                    {*this, [&](Sockets::Connection& made) { outcome = std::move(made); }});
    EXPECT_FALSE(outcome.has_value());  // never from within the call
    EXPECT_TRUE(until([&] { return outcome.has_value(); }));
    // After a timeout the caller gets an ordinary SocketError, so it needs no third case besides a
    // socket and a failure.
    return outcome ? std::move(*outcome) : Sockets::Connection(SocketError{"never told"});
  }

  // Null when the connection failed, so callers assert on the pointer before using it.
  std::unique_ptr<TcpSocket> connected(int port) {
    Sockets::Connection connection = connect(port);
    auto* socket = std::get_if<std::unique_ptr<TcpSocket>>(&connection);
    return socket ? std::move(*socket) : nullptr;
  }

  // Reads until this many bytes have come or the socket reports an error.
  std::string readUpTo(TcpSocket& socket, size_t bytes) {
    std::string heard;
    until([&] {
      if (!socket.canRead()) return false;
      // Asks for no more than is still missing, so surplus bytes stay in the socket where a later
      // canRead() would show them. On an error or a timeout the caller gets what has come so far.
      TcpSocket::Read read = socket.read(bytes - heard.size());
      heard += read.bytes;
      return read.error || heard.size() >= bytes;
    });
    return heard;
  }

  desktop::QtSockets sockets;
  // A fixed clock makes the echo predictable: 1709652600 is 15:30 UTC on 5 March 2024, which is
  // 00:30 on 6 March in Seoul.
  sample::ChatRelay relay{{.now = [] { return std::time_t{1709652600}; }}};
  // Members are built in the order of declaration, so the relay must stand before the listener
  // that is built from it. Port 0 lets the system pick a free one, read back through port().
  sample::ChatListener listener{relay, 0};
};

TEST_F(QtSocketsTest, WhatIsWrittenIsEchoedAndADroppedConnectionReadsAsClosed) {
  const std::unique_ptr<TcpSocket> socket = connected(listener.port());
  ASSERT_TRUE(socket);
  socket->setNoDelay(true);
  ASSERT_TRUE(socket->canWrite());
  const std::string command = std::string(subscribe) + publish;
  const TcpSocket::Written written = socket->write(command);
  EXPECT_FALSE(written.error);
  EXPECT_EQ(written.bytes, command.size());

  const std::string echo =
      R"(__JSON__START__{"message":"달 a\u005fb","reg\u005fdate":"2024-03-06","reg\u005fday":6,)"
      R"("reg\u005fmonth":3,"reg\u005ftime":"00:30","type":"message"}__JSON__END__)";
  EXPECT_EQ(readUpTo(*socket, echo.size()), echo);
  EXPECT_FALSE(socket->canRead());
  // An empty read on an open connection must carry no error, or callers could not tell waiting
  // from closed.
  EXPECT_FALSE(socket->read(100).error);  // nothing more, and still open

  // This is neither command, and the relay answers it by dropping the connection. The write itself
  // still succeeds, as the bytes are taken before the relay has reacted.
  EXPECT_EQ(socket->write("garbage").bytes, 7U);
  std::optional<SocketError> error;
  // The drop becomes known while events are processed, so the read is repeated until it reports
  // the error.
  ASSERT_TRUE(until([&] {
    error = socket->read(100).error;
    return error.has_value();
  }));
  EXPECT_TRUE(error->isClosed());
  EXPECT_TRUE(socket->write(publish).error->isClosed());
  EXPECT_FALSE(socket->canWrite());
}

TEST_F(QtSocketsTest, ARefusedConnectionIsAnErrorOtherThanClosed) {
  int unused = 0;
  {
    // Takes a free port and gives it up at the end of the block, so that nobody is listening there
    // when the connection is tried.
    sample::ChatRelay elsewhere;
    const sample::ChatListener gone(elsewhere, 0);
    unused = gone.port();
  }
  Sockets::Connection connection = connect(unused);
  const auto* error = std::get_if<SocketError>(&connection);
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->text.empty());
  EXPECT_FALSE(error->isClosed());
}

// The headless phone's sockets reach the same relay, in process and on the virtual clock, where the settings
// for the sample server point.
TEST_F(QtSocketsTest, TheHeadlessPhoneReachesTheSampleRelay) {
  harness::HeadlessPhone headless{desktop::Options{}};
  std::unique_ptr<TcpSocket> socket;
  headless.sockets.connect(headless.settings.chatRelayHost, headless.settings.chatRelayPort,
                           {*this, [&](Sockets::Connection& made) {
                              if (auto* given = std::get_if<std::unique_ptr<TcpSocket>>(&made))
                                socket = std::move(*given);
                            }});
  // Nothing moves by itself on the virtual clock: the connection, and later what is written,
  // arrive when deliverDue() is called.
  headless.sockets.deliverDue();
  ASSERT_TRUE(socket);
  socket->write(std::string(subscribe) + publish);
  headless.sockets.deliverDue();

  const std::string heard = socket->read(1000).bytes;
  // The match stops before the date, which depends on the phone's clock. The day is compared with
  // that clock below.
  EXPECT_THAT(heard, testing::StartsWith(R"(__JSON__START__{"message":"달 a\u005fb","reg\u005fdate":")"));
  const auto history = nlohmann::json::parse(headless.chatRelay().history("moon-gate"));
  ASSERT_EQ(history.size(), 1U);
  // Seoul is nine hours ahead of UTC all year, so adding them and reading the result as UTC gives
  // the day there. At 15:30 UTC on the 5th, that is the 6th.
  const std::time_t inSeoul = headless.clock.secondsSinceEpoch() + 9 * 3600;
  std::tm day{};
  gmtime_r(&inSeoul, &day);
  EXPECT_EQ(history[0]["reg_day"], day.tm_mday);

  socket->write("garbage");
  headless.sockets.deliverDue();
  EXPECT_TRUE(socket->read(100).error->isClosed());
  EXPECT_FALSE(headless.chatRelay().isOpen(1));
}

}  // namespace
}  // namespace rovido
