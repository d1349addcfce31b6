// Removes the account. This screen is the only confirmation.
#include "components/onboarding.h"
#include "managers/restart.h"
#include "routes/account.h"
#include "scenes/account/form.h"

namespace rovido {
namespace {

class Leave final : public Screen<routes::Leave> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    addAccountFrame(*this, {.button = BackButton::close, .permitsAlarms = true});
    newPictureCaption(*this, {"realUnSingup", "leave_str", 30_h}).setPosition({screen().centerX, 160_h});
    newImage(*this, G_IMG_DIR + "setting/img_leave.png")
        .place(Anchor::bottom, {screen().centerX, screen().h - 390_h});
    newAccountButtonPair(*this, {"title_leave", [this] { leave(); }},
                         {"cancel", [this] { closeScreen(*this); }, accountGrey});
  }

  void leave() {
    // A refusal changes nothing, and the user may try again.
    app.RVN.leave({.owner = *this,
                   .hold = app.LoadingLayer.hold(),
                   .onOk = [this] { app.restart.softRestart({.resetsLocalData = true}); },
                   .onErr = ignoreFailure});
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::Leave route) {
  return stack.newScene<Leave>(app, route);
}

}  // namespace rovido
