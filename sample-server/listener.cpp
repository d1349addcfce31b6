/*
 * Accepts loopback connections and answers their HTTP requests on a pool of threads that run one
 * io_context. A connection is kept alive by the callback of its pending operation. It waits for a
 * first byte, reads the head, takes a share of the common body budget, reads the body, calls the
 * handler and writes the answer, then waits again or closes. The handler may run on several
 * threads at once and holds its thread until it returns. On destruction the pool is stopped and
 * joined before the connections go.
 */
#include "sample-server/listener.h"

// Asio 1.74 uses it without including it.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace rovido::sample {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

constexpr auto loopback = "127.0.0.1";
// How long accepting rests after it failed for want of descriptors or memory, which a while may bring back.
constexpr auto acceptRest = std::chrono::milliseconds(100);
constexpr size_t firstRead = 4 << 10;

// Asio's no_descriptors is the limit of the process (EMFILE); the limit of the whole system,
// ENFILE, has no name there and is compared by its number.
bool wantsRest(const ErrorCode& error) {
  return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
         error == asio::error::no_memory || error.value() == ENFILE;
}

// The bytes of the bodies being read, which a request takes its share of before its body is read.
class BodyBudget {
 public:
  explicit BodyBudget(size_t most) : most_(most) {}

  bool take(size_t bytes) {
    const std::scoped_lock lock(mutex_);
    // Subtracting cannot wrap, as taken_ never exceeds most_, while adding the two sizes could.
    // With 256 MiB allowed and 200 MiB taken, a body of 64 MiB is refused and one of 56 MiB still
    // fits.
    if (bytes > most_ - taken_) return false;
    taken_ += bytes;
    return true;
  }
  void giveBack(size_t bytes) {
    const std::scoped_lock lock(mutex_);
    taken_ -= bytes;
  }

 private:
  std::mutex mutex_;
  const size_t most_;
  size_t taken_ = 0;
};

// Holds references only, so what they name has to outlive the connections; the order of the
// members in Listener::Impl sees to that.
struct Context {
  const Listener::Handler& handler;
  const HttpLimits& limits;
  BodyBudget& budget;
  const std::string& origin;
};

// One client's connection, from its acceptance to its close, on a strand of its own. Each step names the
// next.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Tcp::socket socket, const Context& context) : stream_(std::move(socket)), context_(context) {
    // The client may be gone already, which the first read will find out. The peer then reads as
    // the default address, 0.0.0.0.
    ErrorCode ignored;
    stream_.socket().set_option(Tcp::no_delay(true), ignored);
    peer_ = stream_.socket().remote_endpoint(ignored).address().to_string(ignored);
  }
  // Returns the share of a connection that ended before its request was answered. After an answer
  // bodyTaken_ is 0, so nothing is given back twice.
  ~Connection() { context_.budget.giveBack(std::exchange(bodyTaken_, 0)); }

  void start() { awaitRequest(); }

 private:
  using Parser = http::request_parser<http::string_body>;

  // An idle connection waits for the first byte of its next request; one that a request has begun at once
  // reads it whole.
  void awaitRequest() {
    // A client may send its next request without waiting for the answer. Those bytes are here
    // already, and waiting on the socket for more could stall until the idle limit.
    if (buffer_.size() > 0) return readHead();
    stream_.expires_after(context_.limits.idle);
    stream_.async_read_some(buffer_.prepare(firstRead),
                            [self = shared_from_this()](ErrorCode error, size_t read) {
                              if (error) return self->close();
                              self->buffer_.commit(read);
                              self->readHead();
                            });
  }

  void readHead() {
    // This one deadline covers the head, the leave to go on and the body. The later reading steps
    // must not set it anew, or a client could stretch it by sending slowly.
    stream_.expires_after(context_.limits.wholeRequest);
    // A parser serves a single message, and its limits have to be set before it reads.
    parser_.emplace();
    parser_->header_limit(static_cast<uint32_t>(context_.limits.largestHead));
    parser_->body_limit(context_.limits.largestBody);
    http::async_read_header(stream_, buffer_, *parser_, [self = shared_from_this()](ErrorCode error, size_t) {
      if (error) return self->refuse(error);
      self->admitBody();
    });
  }

  // A body takes its share of the budget before it is read, and a client that waits for leave to send it
  // gets it.
  void admitBody() {
    const auto& head = parser_->get();
    // A chunked body announces no length and so counts as the largest. By the default limits, 64
    // MiB each out of 256 MiB, four of them can be read at once and a fifth is refused.
    const size_t length = parser_->chunked() ? context_.limits.largestBody
                                             : static_cast<size_t>(parser_->content_length().value_or(0));
    if (length > 0) {
      if (!context_.budget.take(length))
        return answerAndClose(http::status::service_unavailable, "Busy: try again");
      bodyTaken_ = length;
    }
    if (beast::iequals(head[http::field::expect], "100-continue")) {
      // The callback holds the message too, since async_write only refers to it and it must live
      // until the write is done.
      auto goOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_, head.version());
      http::async_write(stream_, *goOn, [self = shared_from_this(), goOn](ErrorCode error, size_t) {
        if (error) return self->close();
        self->readBody();
      });
      return;
    }
    readBody();
  }

  void readBody() {
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](ErrorCode error, size_t) {
      if (error) return self->refuse(error);
      self->answer();
    });
  }

  void answer() {
    http::request<http::string_body> in = parser_->release();
    parser_.reset();
    const bool head = in.method() == http::verb::head;
    Response response;
    // The handler never sees HEAD: it gets a GET, and the body is left off its answer further
    // down.
    if (head || in.method() == http::verb::get || in.method() == http::verb::post) {
      Request request{.method = in.method() == http::verb::post ? "POST" : "GET",
                      .target = std::string(in.target()),
                      .contentType = std::string(in[http::field::content_type]),
                      .authorization = std::string(in[http::field::authorization]),
                      .origin = context_.origin,
                      .peer = peer_};
      if (in.method() == http::verb::post) request.body = std::move(in.body());
      in.body().clear();
      response = respond(request);
    } else {
      response = {405, "text/plain", "This server answers GET, HEAD and POST"};
    }
    // Not earlier, because the request kept the body in memory until the handler returned. The
    // exchange leaves 0 for the destructor.
    context_.budget.giveBack(std::exchange(bodyTaken_, 0));

    auto out = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(response.status),
                                                                   in.version(), std::move(response.body));
    if (!response.contentType.empty()) out->set(http::field::content_type, response.contentType);
    if (response.status == 405) out->set(http::field::allow, "GET, HEAD, POST");
    out->keep_alive(in.keep_alive());
    out->prepare_payload();
    if (head) {
      // The head of the same answer, without its body.
      auto headOnly = std::make_shared<http::response<http::empty_body>>(out->result(), out->version());
      // The copied fields include the Content-Length that prepare_payload set, so a HEAD announces
      // the length that the GET would have.
      headOnly->base() = out->base();
      return send(headOnly);
    }
    send(out);
  }

  // An exception that got past this would leave io_.run() on a pool thread and end the whole
  // program.
  Response respond(const Request& request) const {
    try {
      return context_.handler(request);
    } catch (const std::exception& failure) {
      return {500, "text/plain", "The server failed: " + std::string(failure.what())};
    }
  }

  template <class Message>
  void send(std::shared_ptr<Message> message) {
    stream_.expires_after(context_.limits.wholeAnswer);
    http::async_write(stream_, *message, [self = shared_from_this(), message](ErrorCode error, size_t) {
      if (error) return self->close();
      if (!message->keep_alive()) return self->close();
      self->awaitRequest();
    });
  }

  // A request that cannot be read: one that broke off or ran out of time ends the connection; one that is too
  // large or malformed hears why first.
  void refuse(const ErrorCode& error) {
    if (error == http::error::body_limit) return answerAndClose(http::status::payload_too_large, "Too large");
    if (error == http::error::header_limit) {
      return answerAndClose(http::status::request_header_fields_too_large, "The head is too large");
    }
    // Beast's parse errors share one category, which timeouts and socket errors do not have;
    // bad_method merely serves to name it. The two excluded errors belong to it as well, but mean
    // that the client stopped sending: a head cut off halfway ends in partial_message and gets no
    // answer.
    if (error.category() == http::make_error_code(http::error::bad_method).category() &&
        error != http::error::end_of_stream && error != http::error::partial_message) {
      return answerAndClose(http::status::bad_request, "Not a request");
    }
    close();
  }

  // Refusals close the connection because part of the request may be unread, and would be taken
  // for the start of the next one. The 11 is Beast's form of HTTP/1.1.
  void answerAndClose(http::status status, const std::string& text) {
    auto out = std::make_shared<http::response<http::string_body>>(status, 11, text);
    out->set(http::field::content_type, "text/plain");
    out->keep_alive(false);
    out->prepare_payload();
    send(out);
  }

  // Sends the rest and ends, without waiting for the client to take it.
  void close() {
    // After a timeout the stream has closed the socket itself, and the shutdown then fails
    // harmlessly.
    ErrorCode ignored;
    stream_.socket().shutdown(Tcp::socket::shutdown_send, ignored);
    stream_.close();
  }

  beast::tcp_stream stream_;
  const Context& context_;
  std::string peer_;
  // Outlives the single request: it may hold the beginning of the next one.
  beast::flat_buffer buffer_;
  std::optional<Parser> parser_;
  // What this connection now holds of the budget.
  size_t bodyTaken_ = 0;
};

}  // namespace

class Listener::Impl {
 public:
  Impl(Handler handler, int port, HttpLimits limits)
      : handler_(std::move(handler)),
        limits_(limits),
        budget_(limits.bodiesAtOnce),
        acceptor_(io_),
        rest_(io_) {
    // Checked before the cast to 16 bits, which would turn 65536 into 0 and so into any free port.
    if (port < 0 || port > 65535) throw std::runtime_error("no such port: " + std::to_string(port));
    ErrorCode error;
    const Tcp::endpoint at(asio::ip::make_address(loopback), static_cast<uint16_t>(port));
    acceptor_.open(at.protocol(), error);
    // Lets a restarted server bind its port while connections of the previous run still linger in
    // TIME_WAIT.
    if (!error) acceptor_.set_option(Tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor_.bind(at, error);
    if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
    if (error)
      throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + error.message());
    // Read back from the socket, since for port 0 the system has chosen one. The origin must be
    // complete before the threads start, as connections read it without a lock.
    port_ = acceptor_.local_endpoint().port();
    origin_ = std::string("http://") + loopback + ":" + std::to_string(port_);

    // Comes before the threads: the pending accept is the work that keeps io_.run() from returning
    // at once.
    accept();
    for (size_t i = 0; i < std::max<size_t>(limits_.workers, 1); ++i)
      threads_.emplace_back([this] { io_.run(); });
  }

  ~Impl() {
    // Each run() returns when its current callback ends, so joining waits for a handler under way
    // but not for slow clients.
    io_.stop();
    for (std::thread& thread : threads_) thread.join();
  }

  int port() const { return port_; }

 private:
  // One accept or one rest is pending at a time, each step starting the next, so the acceptor and
  // the timer need no lock. The strand becomes the new socket's executor and keeps that
  // connection's callbacks from overlapping on the pool.
  void accept() {
    acceptor_.async_accept(asio::make_strand(io_), [this](ErrorCode error, Tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (wantsRest(error)) {
        // The connection stays pending, and accepting would fail again at once.
        rest_.expires_after(acceptRest);
        rest_.async_wait([this](ErrorCode waited) {
          if (!waited) accept();
        });
        return;
      }
      // Any other error, such as a client that gave up while it was pending, costs that connection
      // alone.
      if (!error) std::make_shared<Connection>(std::move(socket), context_)->start();
      accept();
    });
  }

  Handler handler_;
  HttpLimits limits_;
  BodyBudget budget_;
  std::string origin_;
  int port_ = 0;
  // Refers to the members above, so it also sees the origin that the constructor's body fills in
  // later.
  const Context context_{handler_, limits_, budget_, origin_};
  // Its connections go with it, before what they refer to.
  asio::io_context io_;
  Tcp::acceptor acceptor_;
  asio::steady_timer rest_;
  std::vector<std::thread> threads_;
};

// Keeps a reference to the server, which therefore has to outlive the listener.
Listener::Listener(Server& server, int port, HttpLimits limits)
    : Listener([&server](const Request& request) { return server.handle(request); }, port, limits) {}

Listener::Listener(Handler handler, int port, HttpLimits limits)
    : impl_(std::make_unique<Impl>(std::move(handler), port, limits)) {}

// Defined here because the unique_ptr can delete Impl only where its type is complete.
Listener::~Listener() = default;

int Listener::port() const { return impl_->port(); }

}  // namespace rovido::sample
