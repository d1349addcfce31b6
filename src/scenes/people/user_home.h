// Another user's home: the picture, the nickname, the counters that open the user's lists, a way to follow
// the user, and the latest reviews. It is drawn from the record that it gets and never loads it again.
#pragma once

#include "components/profile_body.h"
#include "routes/mypage.h"
#include "scenes/screen.h"
#include "ui/list_view.h"

namespace rovido::scenes {

class UserHome final : public Screen<routes::UserHome> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void afterShow() override;
  void beganHide() override;
  void beganRemove() override;
  void addFollowToggle();

  Weak<ListView> scroll_;
  Weak<ProfileBody> body_;
};

}  // namespace rovido::scenes
