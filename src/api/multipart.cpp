#include "api/multipart.h"

#include "base/address.h"
#include "base/json.h"

namespace rovido {
namespace {

constexpr std::string_view crlf = "\r\n";

// A lone CR or LF, or a pair of the two in either order, is one line break.
std::string withCrlfBreaks(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      result += text[i];
      continue;
    }
    result += crlf;
    if (text.substr(i + 1).starts_with(text[i] == '\r' ? '\n' : '\r')) ++i;
  }
  return result;
}

// Nothing in the text can end the quotes or the header's line.
std::string quoted(std::string_view text) {
  std::string result = "\"";
  for (const char c : text) {
    const bool breaksOut = c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ';
    result += breaksOut ? percentEncode({&c, 1}) : std::string(1, c);
  }
  return result + '"';
}

}  // namespace

MultipartBody::MultipartBody(const Codecs& codecs, std::string_view seed)
    : codecs_(codecs), boundary_("MPFD-" + codecs.sha1Hex(seed)) {}

void MultipartBody::addField(std::string_view name, std::string_view value) {
  beginPart(name);
  body_.append(crlf).append(crlf).append(withCrlfBreaks(value)).append(crlf);
}

// A line of base64 is 76 characters: 57 bytes. Whole lines encode alone to what they are within the whole.
constexpr size_t lineBytes = 57, lineLength = 76;

void MultipartBody::addJpeg(std::string_view name, std::string_view fileName, std::string_view bytes) {
  beginPart(name);
  body_.append("; filename=").append(quoted(fileName)).append(crlf);
  body_.append("Content-Type: image/jpeg").append(crlf).append(crlf);
  // A few hundred lines at a time, so that no copy of the whole photo is made on the way.
  constexpr size_t chunkLines = 512;
  for (size_t at = 0; at < bytes.size(); at += lineBytes * chunkLines) {
    const std::string encoded = codecs_.base64(bytes.substr(at, lineBytes * chunkLines));
    for (size_t line = 0; line < encoded.size(); line += lineLength) {
      body_.append(encoded, line, lineLength).append(crlf);
    }
  }
  body_.append(crlf);
}

void MultipartBody::reserveForJpegs(size_t count, size_t bytes) {
  constexpr size_t partHead = 512, spare = 4096;
  const size_t lines = (bytes + lineBytes - 1) / lineBytes + count;
  body_.reserve(body_.size() + lines * (lineLength + crlf.size()) + count * partHead + spare);
}

HttpRequest MultipartBody::postTo(std::string url) && {
  body_.append(crlf).append("--").append(boundary_).append("--").append(crlf);
  return {.method = HttpRequest::Method::POST,
          .url = std::move(url),
          .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary_},
                      {"Content-Length", std::to_string(body_.size())},
                      {"Accept", "*/*"},
                      {"Accept-Encoding", "gzip"},
                      {"Accept-Language", "en-us"},
                      {"connection", "keep-alive"},
                      {"Customer-Header", "Custom Header Value"}},
          .body = std::move(body_),
          .timeout = 60s,
          .reportsProgress = true,
          .longestAnswer = Json::longestDocument};
}

void MultipartBody::beginPart(std::string_view name) {
  body_.append("--").append(boundary_).append(crlf);
  body_.append("content-disposition: form-data; name=").append(quoted(name));
}

}  // namespace rovido
