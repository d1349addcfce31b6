// The HTTP listener beside clients that are slow, idle or half-closed.
#include "sample-server/listener.h"

#include <memory>
#include <vector>

#include "tests/sample-server/loopback.h"

namespace rovido::sample {
namespace {

const std::string page(200'000, 'p');

// The page for a GET, and for a POST its body, with the method and target before it.
Response answer(const Request& request) {
  return {200, "text/plain",
          request.method + " " + request.target + " " + (request.body.empty() ? page : request.body)};
}

TEST(SlowClients, HoldBackNoRequestBesideThem) {
  const Listener listener(answer, 0);
  std::vector<std::unique_ptr<LoopbackClient>> slow;
  // Half a head, a whole head and half a body, and nothing at all.
  const std::string beginnings[] = {"GET / HTTP/1.1\r\nHost: 127",
                                    "POST /upload HTTP/1.1\r\nHost: a\r\nContent-Length: 10\r\n\r\nabc", ""};
  for (int i = 0; i < 48; ++i) {
    slow.push_back(std::make_unique<LoopbackClient>(listener.port()));
    if (const std::string& bytes = beginnings[i % 3]; !bytes.empty()) slow.back()->say(bytes);
  }

  const LoopbackClient normal(listener.port());
  normal.say("GET /normal HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
  const std::string heard = normal.hearAll();
  EXPECT_EQ(heard.substr(0, 12), "HTTP/1.1 200");
  EXPECT_TRUE(heard.ends_with("GET /normal " + page)) << heard.size();
  // It was answered while every one of them was still open.
  for (size_t i = 0; i < slow.size(); ++i) EXPECT_TRUE(slow[i]->hearsNothingFor(0)) << i;
}

TEST(SlowClients, AreHungUpOnAtTheirDeadlines) {
  using std::chrono::milliseconds;
  {
    const Listener listener(answer, 0, {.idle = std::chrono::seconds(10), .wholeRequest = milliseconds(300)});
    const LoopbackClient head(listener.port());
    const LoopbackClient body(listener.port());
    const LoopbackClient idle(listener.port());
    head.say("GET / HTTP/1.1\r\nHost: 127");
    body.say("POST /upload HTTP/1.1\r\nHost: a\r\nContent-Length: 10\r\n\r\nabc");
    EXPECT_TRUE(head.hungUp());
    EXPECT_TRUE(body.hungUp());
    EXPECT_TRUE(idle.hearsNothingFor(0));
  }
  // A new connection, and one kept open after its answer.
  const Listener listener(answer, 0, {.idle = milliseconds(300), .wholeRequest = std::chrono::seconds(10)});
  const LoopbackClient idle(listener.port());
  const LoopbackClient kept(listener.port());
  kept.say("GET /kept HTTP/1.1\r\nHost: a\r\n\r\n");
  EXPECT_TRUE(idle.hungUp());
  EXPECT_TRUE(kept.hearAll().ends_with("GET /kept " + page));
}

TEST(HalfClosedClient, HearsItsWholeAnswer) {
  const Listener listener(answer, 0);
  struct Case {
    std::string request;
    std::string contained;
    std::string ending;
  };
  const std::string length = "Content-Length: " + std::to_string(page.size() + 11) + "\r\n";
  const Case cases[] = {
      {"GET /whole HTTP/1.1\r\nHost: a\r\n\r\n", length, "GET /whole " + page},
      {"HEAD /whole HTTP/1.1\r\nHost: a\r\n\r\n", length, "\r\n\r\n"},
      {"POST /form HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\na=b&c", "200", "POST /form a=b&c"},
      {"GET /one HTTP/1.1\r\nHost: a\r\n\r\nGET /two HTTP/1.1\r\nHost: a\r\n\r\n", "GET /one " + page,
       "GET /two " + page},
  };
  for (const Case& each : cases) {
    const LoopbackClient client(listener.port());
    client.say(each.request);
    client.finish();
    const std::string heard = client.hearAll();
    EXPECT_EQ(heard.substr(0, 12), "HTTP/1.1 200") << each.request;
    EXPECT_NE(heard.find(each.contained), std::string::npos) << each.request;
    EXPECT_TRUE(heard.ends_with(each.ending)) << each.request << heard.size();
  }
}

}  // namespace
}  // namespace rovido::sample
