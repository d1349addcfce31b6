// Who follows whom, as each viewer sees it: every entry tells whether the caller follows that user.
#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

User& followed(Call& call) {
  User& target = call.otherUser("target_user_id");
  if (target.id != call.user->id) return target;
  throw Refusal{
      "자기 자신은 팔로우할 수 없습니다.|You cannot follow yourself.|自分をフォローすることはできません。|"
      "不能关注自己。"};
}

// Following someone who is followed already changes nothing; the first time, they are told.
Json follow(Call& call) {
  const User& target = followed(call);
  Ids& following = call.user->following;
  if (!contains(following, target.id)) {
    following.insert(following.begin(), target.id);
    notify(call, target.id, AlramKind::follow, "user_home", call.user->id);
  }
  call.store.save();
  return Json::object();
}

Json cancelFollow(Call& call) {
  std::erase(call.user->following, followed(call).id);
  call.store.save();
  return Json::object();
}

Json getFollowerList(Call& call) {
  return {{"follower_info", recordsOf(call, followersOf(call.store, call.otherUser("target_user_id")))}};
}

// Each entry is a link from the listed user, `user_id`, to the one that they follow, `friend_user_id`.
Json getFollowingList(Call& call) {
  const User& user = call.otherUser("target_user_id");
  Json list = Json::array();
  for (const std::string& id : user.following) {
    if (const User* other = call.store.user(id)) {
      Json& entry = list.emplace_back(recordOf(call, *other));
      entry["user_id"] = user.id;
      entry["friend_user_id"] = id;
    }
  }
  return {{"following_info", list}};
}

}  // namespace

std::vector<const User*> followersOf(const Store& store, const User& user) {
  std::vector<const User*> followers;
  for (const User& other : store.users) {
    if (contains(other.following, user.id)) followers.push_back(&other);
  }
  return followers;
}

Methods followMethods() {
  return {{"follow", Access::member, follow},
          {"cancelFollow", Access::member, cancelFollow},
          {"getFollowerList", Access::visitor, getFollowerList},
          {"getFollowingList", Access::visitor, getFollowingList}};
}

}  // namespace rovido::sample
