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
  std::string peer;    // the sender's address; empty for a request made within the process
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
  // When above 0, a booking moves on from "0" to "1" and then to "2", and a deposit on a virtual account
  // arrives, this many seconds after its last change, as if an operator did it.
  std::time_t autoAdvanceBookingsSeconds = 0;
};

// The options that a JSON file of settings gives, over those given: {"autoAdvanceBookingsSeconds": 30}.
// Throws std::runtime_error for a file that cannot be read, or a setting that it does not know.
Options readConfig(const std::string& path, Options options);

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

// The catalogue's guest-house listings, which no method lists: a screen of them takes them whole.
std::vector<std::string> guestHouseIds();
// One of them as JSON text, as the phone receives it, in the language KR, US, JP or CN, with its pictures and
// its price page on the server at `origin`; empty for an unknown id.
std::string guestHouseJson(std::string_view id, std::string_view languageKey, std::string_view origin);

}  // namespace rovido::sample
