// A list of users, each with a way to follow them: a user's followers, those a user follows, and those who
// liked a review. The list comes whole with the route.
#pragma once

#include "routes/mypage.h"
#include "routes/review.h"
#include "scenes/screen.h"
#include "ui/list_view.h"

namespace rovido::scenes {

template <class Route>
class UserList final : public Screen<Route> {
 public:
  using Screen<Route>::Screen;

 private:
  void create() override;
  void beganShow() override;
  void beganHide() override;
  void beganRemove() override;
  void renderRow(Group& row, size_t index);

  Weak<TableView> list_;
};

extern template class UserList<routes::Follower>;
extern template class UserList<routes::Following>;
extern template class UserList<routes::ReviewInterestList>;

}  // namespace rovido::scenes
