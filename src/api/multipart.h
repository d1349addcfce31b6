// The body of an upload, in the form that the server reads: files travel in base64.
#pragma once

#include <string>

#include "platform/http.h"

namespace rovido {

class MultipartBody {
 public:
  // The boundary is a digest of `seed`.
  MultipartBody(const Codecs& codecs, std::string_view seed);

  void addField(std::string_view name, std::string_view value);
  void addJpeg(std::string_view name, std::string_view fileName, std::string_view bytes);
  // Makes room at once for photos of these many bytes in all and a few short fields after them, so that the
  // body is not moved while it grows.
  void reserveForJpegs(size_t count, size_t bytes);

  // Closes the body and makes the request that posts it.
  HttpRequest postTo(std::string url) &&;

 private:
  void beginPart(std::string_view name);

  const Codecs& codecs_;
  std::string boundary_;
  std::string body_ = "\r\n\r\n";
};

}  // namespace rovido
