// The server's methods: one table for each feature, in the file of that name.
#pragma once

#include <vector>

#include "sample-server/records.h"

namespace rovido::sample {

struct Method {
  std::string_view name;
  Access access;
  Json (*answer)(Call&);  // gives the envelope's `response`, or throws a Refusal
};

using Methods = std::vector<Method>;

Methods startUpMethods();
Methods accountMethods();
Methods homeMethods();
Methods listMethods();
Methods detailMethods();
Methods savedMethods();
Methods trackingMethods();
Methods stampMethods();
Methods reviewMethods();
Methods commentMethods();
Methods followMethods();
Methods myPageMethods();
Methods saleMethods();
Methods supportMethods();

// In metres: how close a phone must come to check in, and how far "nearby" reaches.
constexpr int checkInRadius = 50;
constexpr int nearbyRadius = 5000;

// The answer to the plain GET of a user's unread counters.
Json getUnconfirmed(Call& call);

// What the unread counters count.
std::size_t unreadAlrams(const Store& store, const User& user);
std::size_t unreadNotices(const User& user);

// Tells the user of what the caller has done, unless the caller is that user.
void notify(Call& call, const std::string& user, AlramKind kind, std::string elementType, std::string target);

// The users who follow the user.
std::vector<const User*> followersOf(const Store& store, const User& user);

// The guest-house listing that the call's `etc_id` names; refuses the call when there is none.
const Json& namedGuestHouse(const Call& call);

// The review that the call's `review_id` names; refuses the call when there is none.
Review& namedReview(Call& call);

// What a content sells and on what terms, as the catalogue writes it: its kind's terms with its own price on
// the main options, and its own fields over both. Empty when it is not on sale.
Json termsOf(const Item& content);

// A sale as its owner reads it, in the caller's language.
Json saleRecord(const Call& call, const Sale& sale);
std::string stateNameOf(const Query& query, const Sale& sale);
// Such as "70,000".
std::string wonOf(long amount);
// A direct purchase in "1", a booking in "2" or "3".
bool isPayable(const Sale& sale);
// Billed, still payable, and no payment taken: what the payment page serves.
bool awaitsPayment(const Sale& sale);
// A fresh id of a payment for the sale, which `billValidAndUpdate` takes once.
std::string offerPayment(Sale& sale);
// The states that the operator may move the sale to.
std::vector<std::string_view> operatorMovesOf(const Sale& sale);
// Tells the owner, with a notification that leads to the sale.
void moveSale(Store& store, Sale& sale, std::string_view state, std::time_t now);
// Moves on what waits for the seller or for a deposit, one step for each `delay` since its last change.
bool advanceSales(Store& store, std::time_t now, std::time_t delay);

// Refuses the call unless the caller wrote it.
template <typename Record>
Record& ownRecord(Call& call, Record& record) {
  if (record.user == call.user->id) return record;
  throw Refusal{
      "작성한 사람만 할 수 있습니다.|Only its writer can do "
      "this.|作成者のみ操作できます。|只有作者可以操作。"};
}

// The uploaded picture under that part's name; refuses what is not a JPEG.
inline const std::string& jpegPart(const Call& call, std::string_view name) {
  if (call[name].starts_with("\xFF\xD8")) return call[name];
  throw Refusal{
      "사진을 읽을 수 없습니다.|The photo could not be read.|写真を読み込めませんでした。|无法读取照片。"};
}

}  // namespace rovido::sample
