/*
 * Reads request fields by name, turns them into numbers, positions, items and users, and decides
 * whether a caller may go on. Absent values end as an empty string, a default or nothing, while an
 * unknown item or user, or a failed admission, throws a Refusal that carries its text in four
 * languages. The call's user starts out null and is filled in by admit.
 */
#include "sample-server/call.h"

#include <cmath>

#include "sample-server/secrets.h"

namespace rovido::sample {

const std::string& Query::operator[](std::string_view name) const {
  // Static, because a reference to it is returned and must outlive the call.
  static const std::string absent;
  const auto found = fields.find(name);
  return found == fields.end() ? absent : found->second;
}

std::size_t Query::count(std::string_view name, std::size_t otherwise) const {
  return parseNumber<std::size_t>((*this)[name]).value_or(otherwise);
}

std::optional<Position> Query::position(std::string_view lat, std::string_view lon) const {
  const Position at{parseNumber<double>((*this)[lat]).value_or(0),
                    parseNumber<double>((*this)[lon]).value_or(0)};
  // NaN fails these comparisons too. Only 0 for both means unknown, so a point on the equator or
  // on the Greenwich meridian still counts.
  const bool isOnEarth = std::abs(at.lat) <= 90 && std::abs(at.lon) <= 180;
  if (!isOnEarth || (at.lat == 0 && at.lon == 0)) return std::nullopt;
  return at;
}

const Item& Call::item(std::string_view elementType, std::string_view field) const {
  if (const Item* found = catalogue().find(elementType, (*this)[field])) return *found;
  throw Refusal{
      "찾을 수 없는 항목입니다.|This item could not be "
      "found.|この項目は見つかりませんでした。|找不到该内容。"};
}

User& Call::otherUser(std::string_view field) const {
  if (User* found = store.user((*this)[field])) return *found;
  throw Refusal{
      "찾을 수 없는 사용자입니다.|This user could not be found.|ユーザーが見つかりません。|找不到该用户。"};
}

void admit(Call& call, Access access) {
  const std::string& token = call["tokken"];
  User* named = call.store.user(call["user_id"]);
  if (named && contains(named->tokenDigests, digestOf(token))) {
    call.user = named;
  }

  // A visitor with a token that did not match falls through and is refused below like anyone
  // signed out.
  if (access == Access::open || (access == Access::visitor && token.empty())) return;
  if (!call.user) {
    throw Refusal{
        "로그인이 만료되었습니다. 다시 로그인해 주세요.|You have been signed out. Please sign in again.|"
        "ログインの有効期限が切れました。もう一度ログインしてください。|登录已失效，请重新登录。"};
  }
  // Relies on the order of Access: upload comes after member and so needs a member too.
  if (access >= Access::member && !call.user->isMember()) {
    throw Refusal{
        "회원만 이용할 수 있습니다.|This is for members only.|会員のみご利用いただけます。|仅限会员使用。"};
  }
}

}  // namespace rovido::sample
