// A small stand-in for Rovido's server, as a function from request to response. listener.h gives it a socket.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rovido::sample {

struct Request {
  std::string method;
  std::string target;  // path and query
  std::string contentType;
  std::string authorization;  // the header, which an upload carries its token in
  std::string body;
  std::string origin;  // such as http://127.0.0.1:4711; the addresses of pictures and pages start with it
};

struct Response {
  int status = 200;
  std::string contentType;
  std::string body;
};

struct Options {
  std::string dataDir;  // empty: remember in memory only
  std::string photoDir;
  std::function<std::time_t()> now;  // empty: the system's clock
};

class Server {
 public:
  // Reads nothing until the first request.
  explicit Server(Options options);
  ~Server();

  // May be called from several threads at once.
  Response handle(const Request& request);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

struct Place {
  std::string title;
  double lat = 0;
  double lon = 0;
};

// Everywhere that a phone can check in, titled in the language KR, US, JP or CN.
std::vector<Place> places(std::string_view languageKey);

}  // namespace rovido::sample
