// The records that answers carry, in the caller's language and as the caller sees them.
#pragma once

#include <nlohmann/json.hpp>
#include <span>

#include "sample-server/call.h"

namespace rovido::sample {

constexpr std::size_t pageSize = 6;
constexpr std::size_t commentPageSize = 10;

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
Json recordOf(const Call& call, const Comment& comment);
// A tour as it stands in one of the caller's runs; any other record of a tour tells of their latest.
Json recordOf(const Call& call, const Item& tour, const Run& run);

// A guest-house listing whole, as its screens take it: the catalogue's record less its live chat's channel,
// with its keywords' texts.
Json listingOf(const Query& query, const Json& guestHouse);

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

// A comment's place in the order of writing: the number that ends its id, which the store hands out in turn.
std::optional<long> commentNumber(std::string_view id);
// The review's comments, the latest first.
std::vector<const Comment*> newestFirst(const Review& review);

Items byPopularity(const Store& store, Items items);

// Every place of its tour is stamped.
bool isComplete(const Run& run);
// The tier of most stamps within reach, the first of equal ones; a tier of no stamps is never reached.
const GiftTier* reachedTier(const Item& tour, std::size_t stamps);
// It has reached a tier, and its gift has not been asked for.
bool isGiftDue(const Run& run);
// Under way, or over with its gift still to ask for: what the tour's detail acts on.
bool isCurrent(const Run& run);
// Why the user may not start a run of the tour now, as a text of the catalogue; nothing when they may.
std::optional<std::string_view> whyNotStart(Store& store, std::string_view user, const Item& tour);

}  // namespace rovido::sample
