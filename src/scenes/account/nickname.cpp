/*
 * Checks a nickname's length, sends it and stores the one that comes back. NicknameForm does the
 * shared work and leaves the ending to onSaved: a soft restart for Nickname, reopened tab roots
 * for NicknameStart.
 */
#include "scenes/account/nickname.h"

#include "base/text.h"
#include "managers/restart.h"

namespace rovido::scenes {
namespace {

constexpr size_t shortestNickname = 2;
constexpr size_t longestNickname = 8;

}  // namespace

template <class Route>
void NicknameForm<Route>::create() {
  addAccountFrame(*this, {.button = std::nullopt});
  Image& img_profile = newImage(*this, G_IMG_DIR + "signup/img_profile.png");
  img_profile.place(Anchor::top, {screen().centerX, 170_h});
  // The base class depends on Route, so add is found only through this, and template marks it as a
  // template.
  field_nickname_ = this->template add<AccountField>("nickname_is_8", FieldKind::nickname);
  placeBelow(*field_nickname_, img_profile, 80_h);
  newAccountButton(*this, {"submit", [this] { submit(); }});
}

template <class Route>
void NicknameForm<Route>::beganHide() {
  app.ui.widgets.clearKeyboardFocus();
}

template <class Route>
void NicknameForm<Route>::submit() {
  const size_t length = getLength(field_nickname_->getText());
  // Length 0 satisfies both rows, so the request for input comes first. Lengths 2 and 8 pass; 1
  // and 9 do not.
  if (!passes(app.alerts, {{length == 0, "please_input_nickname"},
                           {length < shortestNickname || length > longestNickname, "nickname_2_8"}})) {
    return;
  }
  const auto onOk = [this](const std::string& nickname) {
    // Keeps the server's nickname, not the field's text, and saves it before onSaved restarts or
    // reopens anything.
    app.USER_INFO.nickname = nickname;
    app.stores.UserInfoManager.save();
    onSaved();
  };
  app.RVN.setNickName(
      field_nickname_->getText(),
      {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = onOk, .onErr = alertRefusal(app)});
}

// The template's bodies are in this file, so a form for another route needs its own line here.
template class NicknameForm<routes::Nickname>;
template class NicknameForm<routes::NicknameStart>;

void Nickname::onSaved() { app.restart.softRestart(); }

void NicknameStart::create() {
  NicknameForm::create();
  // A native field would show through the splash.
  field_nickname_->setVisible(!app.ui.IntroLayer.state());
}

// Shows the field once the splash has gone, or at once if there is none.
void NicknameStart::afterShow() {
  const auto showField = [this] { field_nickname_->setVisible(true); };
  app.ui.IntroLayer.state() ? app.ui.IntroLayer.hide({*this, showField}) : showField();
}

void NicknameStart::onSaved() { app.restart.reopenTabRoots(); }

}  // namespace rovido::scenes
