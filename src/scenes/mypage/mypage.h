// The my-page tab: the onboarding pages for a guest; for a member the profile, the ways to what the member
// has saved, started and booked, and the latest reviews.
#pragma once

#include "components/profile_body.h"
#include "managers/unconfirm_manager.h"
#include "routes/mypage.h"
#include "scenes/mypage/profile_picture.h"
#include "scenes/screen.h"

namespace rovido::scenes {

using Badge = UnconfirmManager::Badge;

// A button with a dot that pops up while something behind it is unread.
class BadgeButton final : public Group {
 public:
  BadgeButton(Group& parent, const std::string& stem, Action action)
      : Group(parent), badge_(newImage(*this, G_IMG_DIR + "mypage/icon_bedge.png", {18_h, -18_h})) {
    newButton(*this, stem, std::move(action)).toBack();
    badge_.setAlpha(0).setScale(0.5);
  }

  void setNew() { setState(true); }
  void unSet() { setState(false); }

 private:
  void setState(bool state) {
    if (std::exchange(state_, state) == state) return;
    motion_.cancel();
    motion_ = badge_.transitionTo(
        {.alpha = state ? 1 : 0, .scale = state ? 1 : 0.5, .time = 500ms, .easing = easing::outBack});
  }

  Image& badge_;
  bool state_ = false;
  Task motion_;
};

class Mypage final : public Screen<routes::Mypage> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void publish();
  void createMemberPage();
  void addTopButtons();
  void drawTendencyBadge();
  void addShortcuts();
  void addBookingsRow();
  void openSavedItems();
  void openStampRuns();
  template <class Route>
  void openUnlessEmpty(Route route, int count, std::string_view emptyKey);
  void getMyPageLatestInfo();
  Weak<BadgeButton> buttonOf(Badge kind) const;

  // A guest's page has none of these.
  Weak<ProfileBody> body_;
  Weak<BadgeButton> btn_setting_;
  Weak<BadgeButton> btn_history_;
  Weak<Group> tendencyBadge_;
  Weak<ProfilePicture> profilePicture_;
};

}  // namespace rovido::scenes
