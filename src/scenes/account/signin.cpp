/*
 * Lays out the e-mail and password fields, a link to FindPass and the entrance buttons. The first
 * button runs submit, which checks for empty fields before asking the server; the social one
 * follows its own path in addEntranceButtons.
 */
#include "scenes/account/signin.h"

#include "managers/restart.h"

namespace rovido::scenes {

void Signin::create() {
  addAccountFrame(*this);
  field_email_ = add<AccountField>("email", FieldKind::email);
  field_email_->setTop(230_h);
  field_pass_1_ = add<AccountField>("password", FieldKind::password);
  placeBelow(*field_pass_1_, *field_email_, fieldGap);

  Group& txt_link = newTextLink(*this, {.textKey = "password_out", .fontSize = 16, .action = [this] {
                                          stack().go(routes::FindPass{});
                                        }});
  placeBelow(txt_link, *field_pass_1_, 40_h).setLeft(field_pass_1_->left());
  // The link serves as the form's last row, so it is placed before the buttons.
  addEntranceButtons(*this, app, txt_link, {{"log_in", [this] { submit(); }}, "login_facebook"});
}

void Signin::beganShow() { allNativeDisplayShow(); }

void Signin::afterShow() { app.ui.widgets.clearKeyboardFocus(); }

void Signin::submit() {
  if (!passes(app.alerts,
              {{field_email_->isEmpty(), "please_email"}, {field_pass_1_->isEmpty(), "please_password"}})) {
    return;
  }
  const auto onOk = [this](const Identity& identity) {
    // Must come before the restart, whose start-up logs in with what is stored here.
    storeCredentials(app.stores, identity);
    app.restart.softRestart();
  };
  app.RVN.signin(field_email_->getText(), field_pass_1_->getText(),
                 {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = onOk, .onErr = alertRefusal(app)});
}

}  // namespace rovido::scenes
