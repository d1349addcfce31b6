// The client and the desktop's HTTP, over real sockets on the loopback interface.
#include <gmock/gmock.h>
#include <httplib.h>

#include <QEventLoop>
#include <future>

#include "sample-server/listener.h"
#include "sample-server/wire.h"
#include "support/client.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::Pair;

// The text holds the characters that have a meaning in a form, and "%26", which would turn into
// "&" if it were decoded once too often. Form encoding sends a line break as CR LF, hence the
// difference in the text below.
const std::string typed = "a&b=c + 100% %26\n둘째 줄";
const std::string arrived = "a&b=c + 100% %26\r\n둘째 줄";

std::string loopback(int port, const std::string& scheme = "http") {
  return scheme + "://127.0.0.1:" + std::to_string(port);
}

// Runs a server on a free port for as long as it lives.
class Running {
 public:
  // Binding comes first, so the port is known before the thread starts. The constructor then waits
  // until the server runs, so that a test can connect at once and stop() finds a running server. A
  // failed bind gives a negative port, which skips the wait.
  explicit Running(httplib::Server& server) : port(server.bind_to_any_port("127.0.0.1")), server_(server) {
    // One request to a connection, so that no idle connection is kept open when the server is to
    // stop.
    server.set_keep_alive_max_count(1);
    thread_ = std::jthread([&server] { server.listen_after_bind(); });
    while (port > 0 && !server.is_running()) std::this_thread::yield();
  }
  // This runs before the members are destroyed. The jthread joins in its own destructor, which
  // would wait for ever if the server were still listening.
  ~Running() { server_.stop(); }

  const int port;

 private:
  httplib::Server& server_;
  std::jthread thread_;
};

// Good for the loopback address in every way but that nobody vouches for it.
struct SelfSigned {
  SelfSigned() {
    X509* x = certificate.get();
    X509_set_version(x, X509_VERSION_3);
    // Valid from an hour ago to an hour from now, so the dates give no cause for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // An issuer equal to the subject is what makes the certificate self-signed.
    X509_set_issuer_name(x, X509_get_subject_name(x));
    // Clients look for an address in the subject's alternative names. X509_add_ext adds a copy, so
    // the extension is still ours to free.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x, address, -1);
    X509_EXTENSION_free(address);
    X509_set_pubkey(x, key.get());
    // The signature covers all the fields above, so it has to come last.
    X509_sign(x, key.get(), EVP_sha256());
  }

  std::shared_ptr<EVP_PKEY> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
  std::shared_ptr<X509> certificate{X509_new(), X509_free};
};

struct Sockets : testing::Test {
  // Posts a form and waits for the end.
  RequestEvent post(const std::string& url) {
    // The end must be reported from within the event loop: a quit() before exec() has started is
    // lost, and the wait would never finish.
    http.request({.method = HttpRequest::Method::POST, .url = url, .body = "tokken=secret"}, listener);
    loop.exec();
    return events.back();
  }

  sample::Listener::Handler recorder() {
    return [this](const sample::Request& request) {
      // A promise takes one value and throws on a second, so a recorder serves a single request in
      // each test.
      received.set_value(request);
      return sample::Response{.contentType = "application/json", .body = R"({"status": "ok"})"};
    };
  }

  desktop::QtHttp http;
  test::Client client{&http};
  QEventLoop loop;
  std::promise<sample::Request> received;
  std::vector<RequestEvent> events;
  // Bound to client.caller, so it has to be declared after the client.
  const Callback<const RequestEvent&> listener{client.caller, [this](const RequestEvent& event) {
                                                 events.push_back(event);
                                                 if (event.phase == RequestEvent::Phase::ended) loop.quit();
                                               }};
};

TEST_F(Sockets, AFormArrivesUnchanged) {
  const sample::Listener server(recorder(), 0);
  client.settings.ROVIDO_URL = loopback(server.port());
  client.stores.USER_INFO.nickname = "+한=&";
  bool ok = false;
  // The hold's callback ends the loop and onOk sets the flag, so the flag is checked separately
  // afterwards.
  client.RVN.search(typed, {.owner = client.caller,
                            .hold = {client.caller, [this] { loop.quit(); }},
                            .onOk = [&](const auto&) { ok = true; }});
  loop.exec();

  ASSERT_TRUE(ok);
  const sample::Request request = received.get_future().get();
  EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
  // A superset, because the client may send fields of its own besides these two.
  EXPECT_THAT(sample::parseForm(request.body),
              testing::IsSupersetOf({Pair("str", arrived), Pair("nickname", std::string("+한=&"))}));
}

TEST_F(Sockets, AnUploadArrivesUnchangedAndReportsItsProgress) {
  const sample::Listener server(recorder(), 0);
  client.settings.ROVIDO_URL = loopback(server.port());
  std::string photo(300'001, '\0');
  // 7 and 256 share no factor, so the bytes run through all 256 values, zeros and line breaks
  // among them, which a text conversion on the way would damage.
  for (size_t i = 0; i < photo.size(); ++i) photo[i] = static_cast<char>(i * 7);
  client.headless.files.write({Folder::documents, "photo.jpg"}, photo);
  client.RVN.uploadReview({"c1"}, {}, 5, typed, {{"photo.jpg"}}, listener);
  loop.exec();

  ASSERT_TRUE(events.back().succeeded());
  const sample::Request request = received.get_future().get();
  const sample::Fields parts = sample::parseMultipart(request.contentType, request.body).value();
  EXPECT_THAT(parts, Contains(Pair("content", arrived)));
  // Compared inside EXPECT_TRUE, so that a failure does not print 300,001 bytes.
  EXPECT_TRUE(parts.at("review_upload_1") == photo);
  ASSERT_GE(events.size(), 3U);
  EXPECT_EQ(events.front().phase, RequestEvent::Phase::began);
  // The last event is the end, so the one before it carries the final progress. It must equal the
  // whole multipart body, which is longer than the photo alone.
  EXPECT_EQ(events[events.size() - 2].bytesTransferred, request.body.size());
}

TEST_F(Sockets, AnUntrustedCertificateIsRefused) {
  const SelfSigned identity;
  httplib::SSLServer server(identity.certificate.get(), identity.key.get());
  std::atomic<int> posts = 0;
  server.Post("/login", [&](const httplib::Request&, httplib::Response&) { ++posts; });
  const Running running(server);

  EXPECT_EQ(post(loopback(running.port, "https") + "/login").status, RequestEvent::noConnection);
  // No post counted means that the connection was given up before the form was sent.
  EXPECT_EQ(posts, 0);

  // The server itself is in order.
  httplib::SSLClient careless("127.0.0.1", running.port);
  // A client that does not verify gets through to the same server, so the refusal above was down
  // to the certificate and not to a server out of order.
  careless.enable_server_certificate_verification(false);
  careless.Post("/login", "a=1", "text/plain");
  EXPECT_EQ(posts, 1);
}

TEST_F(Sockets, ARedirectCarriesAFormOnlyWithinItsOwnServer) {
  std::atomic<int> leaks = 0;
  // The same address on another port already counts as another server. Whatever reaches this
  // handler is counted, whichever way the client might follow the redirect.
  const sample::Listener elsewhere(
      [&](const sample::Request&) {
        ++leaks;
        return sample::Response{};
      },
      0);
  httplib::Server server;
  // The path names the status to answer with: /away/307 redirects with 307.
  server.Post(R"(/away/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
    response.set_redirect(loopback(elsewhere.port()) + "/login", std::stoi(request.matches[1]));
  });
  server.Post("/moved", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("/here", 307);
  });
  server.Post("/here", [](const httplib::Request& request, httplib::Response& response) {
    response.body = request.body;
  });
  const Running running(server);

  for (const std::string status : {"301", "302", "307", "308"}) {
    EXPECT_FALSE(post(loopback(running.port) + "/away/" + status).succeeded()) << status;
  }
  EXPECT_EQ(leaks, 0);
  // /here sends back the body it was given, so this shows that the 307 was followed with the form
  // intact.
  EXPECT_EQ(post(loopback(running.port) + "/moved").response, "tokken=secret");
}

}  // namespace
}  // namespace rovido
