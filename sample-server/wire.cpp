#include "sample-server/wire.h"

#include "sample-server/text.h"

namespace rovido::sample {
namespace {

constexpr auto none = std::string_view::npos;

std::string percentDecoded(std::string_view text, char plusMeans) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    unsigned char byte = 0;
    const char* digits = text.data() + at + 1;
    if (text[at] == '%' && at + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      at += 2;
    } else {
      decoded += text[at] == '+' ? plusMeans : text[at];
    }
  }
  return decoded;
}

std::optional<std::string> base64Decoded(std::string_view text) {
  constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char letter : text) {
    if (letter == '\r' || letter == '\n' || letter == '=') continue;
    const std::size_t value = alphabet.find(letter);
    if (value == none) return std::nullopt;
    bits = bits << 6 | static_cast<unsigned>(value);
    count += 6;
    if (count < 8) continue;
    count -= 8;
    bytes += static_cast<char>(bits >> count);
  }
  return bytes;
}

// The value of `; key="value"` in a part's headers.
std::optional<std::string_view> parameter(std::string_view headers, const std::string& key) {
  const std::string opening = "; " + key + "=\"";
  const std::size_t start = lowerCase(headers).find(opening);
  if (start == none) return std::nullopt;
  const std::string_view rest = headers.substr(start + opening.size());
  return rest.substr(0, rest.find('"'));
}

bool readPart(std::string_view part, Fields& fields) {
  const std::size_t gap = part.find("\r\n\r\n");
  if (gap == none) return false;
  const std::string_view headers = part.substr(0, gap);
  const std::string_view content = part.substr(gap + 4);

  const auto name = parameter(headers, "name");
  auto value = parameter(headers, "filename") ? base64Decoded(content) : std::string(content);
  if (!name || !value) return false;
  fields[std::string(*name)] = std::move(*value);
  return true;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != none; text.remove_prefix(end + separator.size())) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string> parsePath(std::string_view path) {
  std::vector<std::string> pieces;
  for (const std::string_view piece : split(path, "/")) {
    if (!piece.empty()) pieces.push_back(percentDecoded(piece, '+'));
  }
  return pieces;
}

Fields parseForm(std::string_view form) {
  Fields fields;
  for (const std::string_view pair : split(form, "&")) {
    const std::size_t sign = pair.find('=');
    if (sign == none) continue;
    fields[percentDecoded(pair.substr(0, sign), ' ')] = percentDecoded(pair.substr(sign + 1), ' ');
  }
  return fields;
}

std::optional<Fields> parseMultipart(std::string_view contentType, std::string_view body) {
  const auto type = split(contentType, "boundary=");
  if (type.size() != 2 || type[1].empty()) return std::nullopt;

  // The app writes an empty line of its own before the closing boundary; it is not the last field's.
  const std::string delimiter = "\r\n--" + std::string(type[1]);
  const std::string text = "\r\n" + std::string(body);
  std::size_t end = text.rfind("\r\n" + delimiter + "--");
  if (end == none) end = text.rfind(delimiter + "--");
  if (end == none) return std::nullopt;

  Fields fields;
  const auto parts = split(std::string_view(text).substr(0, end), delimiter + "\r\n");
  for (std::size_t index = 1; index < parts.size(); ++index) {
    if (!readPart(parts[index], fields)) return std::nullopt;
  }
  return fields;
}

}  // namespace rovido::sample
