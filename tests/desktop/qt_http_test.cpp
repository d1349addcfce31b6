// The desktop's HTTP client against a server of its own, on the loopback interface.
#include "desktop/qt_http.h"

#include <gmock/gmock.h>

#include <httplib.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <atomic>
#include <thread>

namespace rovido {
namespace {

constexpr size_t hundredMegabytes = size_t{100} << 20;

// Offers an answer of 100 MB at /declared, with its Content-Length, and at /streamed, in chunks without
// one, and counts what it has handed to the connection.
struct LongAnswers {
  LongAnswers() {
    const auto piece = [this](size_t offset, httplib::DataSink& sink) {
      if (offset >= hundredMegabytes) return false;
      const std::string chunk(64 * 1024, ' ');
      if (!sink.write(chunk.data(), chunk.size())) return false;
      offered += chunk.size();
      return true;
    };
    server.Get("/declared", [piece](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(
          hundredMegabytes, "application/json",
          [piece](size_t offset, size_t, httplib::DataSink& sink) { return piece(offset, sink); });
    });
    server.Get("/streamed", [this, piece](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("application/json",
                                            [this, piece](size_t, httplib::DataSink& sink) {
                                              if (offered < hundredMegabytes) return piece(offered, sink);
                                              sink.done();
                                              return true;
                                            });
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~LongAnswers() {
    server.stop();
    thread.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  httplib::Server server;
  std::atomic<size_t> offered = 0;
  int port;
  std::thread thread;
};

struct QtHttpTest : testing::Test, Owner {
  // The request's end, for twenty seconds at most.
  std::optional<RequestEvent> ask(HttpRequest request) {
    std::optional<RequestEvent> end;
    http.request(std::move(request), {*this, [&](const RequestEvent& event) {
                                        if (event.phase == RequestEvent::Phase::ended) end = event;
                                      }});
    const QDeadlineTimer deadline(20'000);
    while (!end && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return end;
  }

  desktop::QtHttp http;
};

TEST_F(QtHttpTest, AnAnswerLongerThanAllowedEndsAsAnErrorWhileItIsStillComing) {
  for (const char* path : {"/declared", "/streamed"}) {
    SCOPED_TRACE(path);
    LongAnswers answers;
    const std::optional<RequestEvent> end = ask({.url = answers.url(path), .longestAnswer = size_t{1} << 20});
    ASSERT_TRUE(end.has_value());
    EXPECT_TRUE(end->isError);
    EXPECT_FALSE(end->succeeded());
    EXPECT_EQ(end->response, "");
    // The kernel's buffers on the loopback interface take up to about 20 MB of it, unread.
    EXPECT_LT(answers.offered, size_t{48} << 20) << "of 100 MB";
  }
}

}  // namespace
}  // namespace rovido
