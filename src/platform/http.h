// The HTTP client, and the two encodings that uploads need.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/lifetime.h"
#include "base/time.h"

namespace rovido {

struct HttpRequest {
  enum class Method { GET, POST };

  Method method = Method::GET;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  Millis timeout = 30s;
  bool reportsProgress = false;  // of sending the body
  // In bytes. A longer answer, by its Content-Length or as it comes in, ends the request as an error, with
  // nothing of it kept.
  size_t longestAnswer = size_t{64} << 20;
};

struct RequestEvent {
  enum class Phase { began, progress, ended };
  static constexpr int noConnection = -1;

  bool succeeded() const { return phase == Phase::ended && !isError && status == 200; }

  Phase phase = Phase::ended;
  bool isError = false;  // no answer came, or only a piece of one
  int status = noConnection;
  std::string response;
  size_t bytesTransferred = 0;
  size_t bytesEstimated = 0;
};

// Calling it cancels the request; its listener hears no more. It is empty once the request has ended.
using RequestHandle = Callback<>;

class Http {
 public:
  virtual ~Http() = default;

  // The listener is never called from within this call. The request goes on when its owner is gone.
  virtual RequestHandle request(HttpRequest request, Callback<const RequestEvent&> listener) = 0;
};

class Codecs {
 public:
  virtual ~Codecs() = default;

  virtual std::string sha1Hex(std::string_view bytes) const = 0;
  virtual std::string base64(std::string_view bytes) const = 0;
};

}  // namespace rovido
