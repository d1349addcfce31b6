/*
 * Builds a scrolling profile with a follow toggle from the route's record. The scroll view's
 * history is stopped after building, started when the screen begins to show and stopped again when
 * it begins to hide, so these calls must stay paired.
 */
#include "scenes/people/user_home.h"

#include "components/follow_toggle.h"

namespace rovido::scenes {
namespace {

// Both the space kept free under the counters and the measure for placing the toggle in it.
double toggleRoom() { return 100_h; }

}  // namespace

void UserHome::create() {
  newBackdrop(*this, COLOR::BACKGROUND);
  ListView& scroll = getScrollView(
      *this, {.frame = {0, 0, screen().w, screen().h}, .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING});
  scroll_ = scroll;
  body_ = scroll.content().add<ProfileBody>(app, ProfileBodyOptions{.user = params.info,
                                                                    .roomUnderCounters = toggleRoom(),
                                                                    .opensEmptyFollowLists = true,
                                                                    .onlyArrowOpensMore = true});
  // A child of the body, so it scrolls away with the profile.
  getBackButton(*body_, BackButton::arrow).place(Anchor::left, {0, SCALE::SCENE_TITLE_HEIGHT / 2});
  addFollowToggle();
  scroll.stopHistory();
}

// The record stays as it came: after a follow, only the toggle tells.
void UserHome::addFollowToggle() {
  const UserProfileInfo& info = params.info;
  // Centred in the kept room: with the header ending at 600 and a room of 100, it sits at 550.
  newFollowToggle(*body_, app, *this,
                  {.user_id = info.user_id,
                   .nickname = info.nickname,
                   .is_friends = info.is_friends,
                   .offFile = app.ui.IMG_DIR + "user_home/btn_follwer_a.png",
                   .onFile = app.ui.IMG_DIR + "user_home/btn_follwer_b.png"})
      .setPosition({screen().centerX, body_->header.bottom() - toggleRoom() / 2});
}

void UserHome::beganShow() { scroll_->startHistory(); }

void UserHome::afterShow() {
  onFirstShow([this] { body_->reload(); });
}

void UserHome::beganHide() { scroll_->stopHistory(); }

void UserHome::beganRemove() {
  // The reference is weak, so the view may already be gone by now.
  if (scroll_) scroll_->remove();
}

}  // namespace rovido::scenes
