#include "sample-server/listener.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace rovido::sample {
namespace {

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t largestBody = 64 << 20;
constexpr std::size_t workers = 12;  // the app and its web view open up to six connections each

// The library would take a multipart body apart, and refuse a form over 8 KiB. Without a type it does
// neither.
bool readVerbatim(const httplib::Request& request, const httplib::ContentReader& read, std::string& body) {
  if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return true;
  const_cast<httplib::Request&>(request).headers.erase("Content-Type");
  return read([&body](const char* data, std::size_t size) {
    body.append(data, size);
    return body.size() <= largestBody;
  });
}

}  // namespace

class Listener::Impl {
 public:
  Impl(Handler handler, int port) : handler_(std::move(handler)) {
    route();
    bind(port);
    thread_ = std::thread([this] {
      http_.listen_after_bind();
      ended_ = true;
    });
    // A stop that came before the library runs would be lost.
    while (!http_.is_running() && !ended_) std::this_thread::yield();
  }

  ~Impl() {
    http_.stop();
    thread_.join();
  }

  int port() const { return port_; }

 private:
  void route() {
    http_.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { answer(headOf(in), out); });
    http_.Post(
        ".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
          Request request = headOf(in);
          if (readVerbatim(in, read, request.body)) {
            answer(request, out);
          } else {
            out.status = 400;
          }
        });
  }

  void bind(int port) {
    http_.new_task_queue = [] { return new httplib::ThreadPool(workers); };
    http_.set_tcp_nodelay(true);
    http_.set_payload_max_length(largestBody);
    // A connection that is kept open holds a worker, and stopping waits for it.
    http_.set_keep_alive_max_count(1);
    http_.set_keep_alive_timeout(1);
    // The library's own options would let two servers share one port.
    http_.set_socket_options([this](int socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      socket_ = socket;
    });

    port_ = port == 0 ? http_.bind_to_any_port(loopback) : http_.bind_to_port(loopback, port) ? port : -1;
    if (port_ < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // The library's backlog is five, and a connection beyond it waits a whole second for its retry.
    ::listen(socket_, SOMAXCONN);
  }

  Request headOf(const httplib::Request& in) const {
    return {.method = in.method == "HEAD" ? "GET" : in.method,
            .target = in.target,
            .contentType = in.get_header_value("Content-Type"),
            .authorization = in.get_header_value("Authorization"),
            .origin = std::string("http://") + loopback + ":" + std::to_string(port_),
            .peer = in.remote_addr};
  }

  void answer(const Request& request, httplib::Response& out) const {
    Response response = handler_(request);
    out.status = response.status;
    out.body = std::move(response.body);
    if (!response.contentType.empty()) out.set_header("Content-Type", response.contentType);
  }

  Handler handler_;
  httplib::Server http_;
  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> ended_ = false;
  std::thread thread_;
};

Listener::Listener(Server& server, int port)
    : Listener([&server](const Request& request) { return server.handle(request); }, port) {}

Listener::Listener(Handler handler, int port) : impl_(std::make_unique<Impl>(std::move(handler), port)) {}

Listener::~Listener() = default;

int Listener::port() const { return impl_->port(); }

}  // namespace rovido::sample
