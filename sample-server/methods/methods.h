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

// In metres: how close a phone must come to check in, and how far "nearby" reaches.
constexpr int checkInRadius = 50;
constexpr int nearbyRadius = 5000;

// The answer to the plain GET of a user's unread counters.
Json getUnconfirmed(Call& call);

// The users who follow the user.
std::vector<const User*> followersOf(const Store& store, const User& user);

// The review that the call's `review_id` names; refuses the call when there is none.
Review& namedReview(Call& call);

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
