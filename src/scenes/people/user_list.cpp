/*
 * Serves three user lists with one template, where Kind names the route's user vector, the id to
 * use, the title and whether a follow is remembered. create() reserves one row per user, and
 * renderRow() fills a row from the same vector by its index, so the vector must keep its size and
 * order while the list lives.
 */
#include "scenes/people/user_list.h"

#include "components/follow_toggle.h"
#include "components/profile_image.h"

namespace rovido::scenes {
namespace {

// How the three lists differ.
template <class Route>
struct Kind;

template <>
struct Kind<routes::Follower> {
  // A pointer to a member, which lets the shared code reach the vector through params whatever the
  // route calls it.
  static constexpr auto users = &routes::Follower::follower_info;
  static constexpr auto userId = &FollowUserInfo::user_id;
  static constexpr std::string_view titleKey = "followers";
  static constexpr bool keepsFollows = true;  // so that a row drawn again shows the new state
};

template <>
struct Kind<routes::Following> {
  static constexpr auto users = &routes::Following::following_info;
  // In these records the listed user is named by friend_user_id; the picture, the toggle and the
  // test for the user's own row all go by it.
  static constexpr auto userId = &FollowUserInfo::friend_user_id;
  static constexpr std::string_view titleKey = "following";
  static constexpr bool keepsFollows = true;
};

// A liked review's list shows the state that it was opened with.
template <>
struct Kind<routes::ReviewInterestList> {
  static constexpr auto users = &routes::ReviewInterestList::interest_info;
  static constexpr auto userId = &FollowUserInfo::user_id;
  static constexpr std::string_view titleKey = "liked_users";
  static constexpr bool keepsFollows = false;
};

double bandHeight() { return 115_h; }
// Two units stay free between bands, which makes 117.
double rowHeight() { return bandHeight() + 2_h; }

}  // namespace

template <class Route>
void UserList<Route>::create() {
  // The base class depends on Route, so its members are found only through this->.
  auto& frame = newScreenFrame(*this, {.title = this->app.getMessage(Kind<Route>::titleKey)});
  list_ = getTableView(frame.body, {.frame = frame.bodyArea()},
                       [this](Group& row, size_t index) { renderRow(row, index); });
  for (size_t i = 0; i < (this->params.*Kind<Route>::users).size(); ++i) list_->rows.insertRow(rowHeight());
  list_->stopHistory();
}

template <class Route>
void UserList<Route>::beganShow() {
  list_->startHistory();
}

template <class Route>
void UserList<Route>::beganHide() {
  list_->stopHistory();
}

template <class Route>
void UserList<Route>::beganRemove() {
  if (list_) list_->remove();
}

template <class Route>
void UserList<Route>::renderRow(Group& row, size_t index) {
  Services& app = this->app;
  // Not const, because a follow may be written back into the record; at() throws on an index past
  // the end.
  FollowUserInfo& user = (this->params.*Kind<Route>::users).at(index);
  const Id& user_id = user.*Kind<Route>::userId;

  Group& band = row.add();
  // Moves the band to the top of its row: -58.5 + 57.5 = -1, so the two spare units lie below it.
  band.setY(-rowHeight() / 2 + bandHeight() / 2);
  band.add<Rectangle>(Size{screen().w, bandHeight()});
  const double left = -screen().w / 2;
  getProfileImage(band, app, user_id, ProfileSize::small).place(Anchor::left, {left + 20_h, 0});
  getFixWidthText(
      band, {.text = user.nickname, .width = 420_w, .fontSize = 14, .min_fontSize = 10, .align = Align::left})
      .place(Anchor::left, {left + 108_h, 0});

  // Nobody can follow themselves, so the user's own row ends without a toggle.
  if (user_id == app.USER_INFO.user_id) return;
  // Holds a reference into params, so the record must stay in place as long as the toggle can call
  // this.
  const auto keep = [&user](bool following) {
    if (Kind<Route>::keepsFollows) user.is_friends = following;
  };
  newFollowToggle(band, app, *this,
                  {.user_id = user_id,
                   .nickname = user.nickname,
                   .is_friends = user.is_friends,
                   .offFile = G_IMG_DIR + "common/btn_add_friend_a.png",
                   .onFile = G_IMG_DIR + "common/btn_add_friend_b.png",
                   .onAgreed = keep})
      .place(Anchor::right, {-left - 20_h, 0});
}

// The method bodies are visible only here, so each route needs its line or its screen will not
// link.
template class UserList<routes::Follower>;
template class UserList<routes::Following>;
template class UserList<routes::ReviewInterestList>;

}  // namespace rovido::scenes
