// The records that answers carry, in the caller's language and as the caller sees them.
#pragma once

#include <nlohmann/json.hpp>
#include <span>

#include "sample-server/call.h"

namespace rovido::sample {

constexpr std::size_t pageSize = 6;

// A piece of the catalogue as it goes on the wire: every text translated, "{lang}" filled in, "@name" turned
// into the address of that photo and "@/path" into an address on this server.
Json expand(const Query& query, const Json& written);

// The day in Korea, as 2025.04.30.
std::string dateOf(std::time_t time);

// The whole record, for lists too: screens open from a list's records without fetching them again.
Json recordOf(const Call& call, const Item& item);
Json recordOf(const Call& call, const Review& review);
Json recordOf(const Call& call, const CheckIn& checkIn);
Json recordOf(const Call& call, const User& user);  // only what anyone may see

// An item as an element of the home screen or of a result group.
Json elementOf(const Call& call, const Item& item);

template <typename Record>
Json recordsOf(const Call& call, const std::vector<const Record*>& records) {
  Json list = Json::array();
  for (const Record* record : records) list.push_back(recordOf(call, *record));
  return list;
}

template <typename Record>
Json idsOf(const std::vector<const Record*>& records) {
  Json list = Json::array();
  for (const Record* record : records) list.push_back(record->id);
  return list;
}

// As many of the `count` records from `first` on as there are.
template <typename Record>
std::vector<Record> slice(const std::vector<Record>& records, std::size_t first, std::size_t count) {
  const auto rest = std::span(records).subspan(std::min(first, records.size()));
  return {rest.begin(), rest.begin() + std::min(count, rest.size())};
}

// The records of the page that starts at the call's `lastIndex`.
template <typename Record>
Json pageOf(const Call& call, const std::vector<const Record*>& records, std::size_t size = pageSize) {
  return recordsOf(call, slice(records, call.count("lastIndex"), size));
}

Items byPopularity(const Store& store, Items items);
bool isComplete(const Run& run);

}  // namespace rovido::sample
