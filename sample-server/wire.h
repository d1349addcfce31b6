// Reading what a request carries: forms, queries and multipart uploads. Shares nothing with the app's client,
// so that each checks the other.
#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rovido::sample {

using Fields = std::map<std::string, std::string, std::less<>>;

std::vector<std::string_view> split(std::string_view text, std::string_view separator);

// Nothing unless the whole text is one number.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The decoded pieces of a path: "/a/b%20c" gives "a" and "b c", "/" gives none.
std::vector<std::string> parsePath(std::string_view path);

// A URL-encoded form or query.
Fields parseForm(std::string_view form);

// Fields and files by their part's name; files arrive in base64 and are decoded. Nothing for a broken body.
std::optional<Fields> parseMultipart(std::string_view contentType, std::string_view body);

}  // namespace rovido::sample
