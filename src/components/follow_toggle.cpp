/*
 * Shows whether the user is followed and changes that by asking the server. A tap puts the box
 * back, passes the member gate, and then either sends the follow at once or opens a dialog whose
 * yes sends the cancel. Both ways end in FollowRequest, whose answer sets the box and tells
 * onAgreed.
 */
#include "components/follow_toggle.h"

#include "components/gates.h"
#include "components/profile_image.h"
#include "components/services.h"
#include "ui/dialogs.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

// What an answer needs, copied, so that it still works when the toggle has gone with its row.
struct FollowRequest {
  Services& app;
  DisplayObject& owner;
  Id user_id;
  Weak<CheckBox> box;
  std::function<void(bool following)> onAgreed;

  void send(bool following) const {
    const auto agreed = [request = *this, following] {
      // The box is held weakly and may be gone; onAgreed still runs then, so a list can update its
      // own record.
      if (request.box) request.box->setState(following);
      run(request.onAgreed, following);
      if (following) request.app.ui.TogglePopupLayer.show(G_IMG_DIR + "common/btn_follow.png");
    };
    // A network failure carries no words, and then the dialog has none either.
    const auto refused = [&owner = owner](const Failure& failure) {
      showAlert(owner, {.text = failure.message.value_or("")});
    };
    Reply<> reply{.owner = owner, .hold = app.LoadingLayer.hold(), .onOk = agreed, .onErr = refused};
    if (following) {
      app.RVN.follow(user_id, std::move(reply));
    } else {
      app.RVN.cancelFollow(user_id, std::move(reply));
    }
  }
};

}  // namespace

FollowToggle::FollowToggle(Group& parent, Services& app, DisplayObject& owner, FollowToggleOptions options)
    : Group(parent),
      app_(app),
      owner_(owner),
      options_(std::move(options)),
      box_(newChkBox(*this, options_.offFile, options_.onFile, [this](bool wanted) { onToggled(wanted); })) {
  box_.setState(options_.is_friends);
}

void FollowToggle::onToggled(bool wanted) {
  // The tap has already flipped the box. Tapping an unfollowed user gives wanted = true, the box
  // returns to off, and it turns on when the server agrees. A guest, a refusal or a dismissed
  // dialog thus leaves it as it was.
  box_.setState(!wanted);
  if (!requireMember(app_)) return;
  if (wanted) {
    FollowRequest{app_, owner_, options_.user_id, box_, options_.onAgreed}.send(true);
  } else {
    confirmUnfollow();
  }
}

void FollowToggle::confirmUnfollow() {
  Group& question = add();  // the dialog takes it
  const auto& picture =
      getProfileImage(question, app_, options_.user_id, ProfileSize::middle, {.link = false});
  placeBelow(getFixWidthText(question, {.text = app_.translate.getMach("cancel_follow", {options_.nickname}),
                                        .width = 340_h,
                                        .fontSize = 14,
                                        .min_fontSize = 12}),
             picture, 24_h);
  showCustomConfirm(owner_,
                    {.obj = question,
                     .okCallBack = [request = FollowRequest{app_, owner_, options_.user_id, box_,
                                                            options_.onAgreed}] { request.send(false); }});
}

}  // namespace rovido
