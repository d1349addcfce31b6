// The usual ways in which a method takes its answer out of the envelope's `response`.
#pragma once

#include "api/rovido_network.h"

namespace rovido {

template <class Record>
auto recordAt(std::string_view key) {
  return [key](const Json& response) { return Record::read(response[key]); };
}

template <class Record>
auto listAt(std::string_view key) {
  return [key](const Json& response) { return response[key].list(Record::read); };
}

inline auto flagAt(std::string_view key) {
  return [key](const Json& response) { return response[key].isTrue(); };
}

inline UnreadAnswer unread(const Json& response) { return {response}; }

}  // namespace rovido
