// What the records' readers share.
#pragma once

#include <initializer_list>

#include "base/json.h"
#include "base/numbers.h"

namespace rovido {

// The value that a table gives a code, or `other`.
template <class Enum>
Enum readCode(const Json& json, std::initializer_list<std::pair<std::string_view, Enum>> table, Enum other) {
  const std::string code = json.text();
  for (const auto& [word, value] : table) {
    if (word == code) return value;
  }
  return other;
}

// An address; empty for each of the server's words for nothing.
inline std::string readUrl(const Json& json) { return json.isSet() ? json.text() : std::string(); }

inline std::optional<Position> readPosition(const Json& lat, const Json& lon) {
  if (!lat.number() || !lon.number()) return std::nullopt;
  return Position{*lat.number(), *lon.number()};
}

inline std::optional<Position> readPosition(const Json& record) {
  return readPosition(record["mapy"], record["mapx"]);
}

}  // namespace rovido
