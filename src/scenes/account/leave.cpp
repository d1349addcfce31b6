/*
 * Shows a caption, a picture and a pair of buttons. The first sends the request to leave, and its
 * success restarts the app with the local data reset; the second just closes the screen.
 */
#include "scenes/account/leave.h"

#include "components/onboarding.h"
#include "managers/restart.h"

namespace rovido::scenes {

void Leave::create() {
  addAccountFrame(*this, {.button = BackButton::close, .permitsAlarms = true});
  newPictureCaption(*this, {"realUnSingup", "leave_str", 30_h}).setPosition({screen().centerX, 160_h});
  // Measured from the bottom edge, unlike the caption above, so the gap between them varies with
  // the screen's height.
  newImage(*this, G_IMG_DIR + "setting/img_leave.png")
      .place(Anchor::bottom, {screen().centerX, screen().h - 390_h});
  newAccountButtonPair(*this, {"title_leave", [this] { leave(); }},
                       {"cancel", [this] { closeScreen(*this); }, accountGrey});
}

void Leave::leave() {
  // A refusal changes nothing, and the user may try again.
  app.RVN.leave({.owner = *this,
                 .hold = app.LoadingLayer.hold(),
                 .onOk = [this] { app.restart.softRestart({.resetsLocalData = true}); },
                 .onErr = ignoreFailure});
}

}  // namespace rovido::scenes
