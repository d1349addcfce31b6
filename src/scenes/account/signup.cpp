/*
 * Collects an e-mail address, a password typed twice and consent to the terms, then creates the
 * account. A new member goes on to the nickname screen, and the restart waits until a nickname is
 * saved there. The social button skips submit and its checks.
 */
#include "scenes/account/signup.h"

#include "base/address.h"
#include "managers/restart.h"
#include "routes/pages.h"

namespace rovido::scenes {

void Signup::create() {
  addAccountFrame(*this);
  field_email_ = add<AccountField>("email", FieldKind::email);
  field_email_->setTop(190_h);
  field_pass_1_ = add<AccountField>("password", FieldKind::password);
  placeBelow(*field_pass_1_, *field_email_, fieldGap);
  field_pass_2_ = add<AccountField>("re_password", FieldKind::password);
  placeBelow(*field_pass_2_, *field_pass_1_, fieldGap);

  Group& agree = addTermsLine();
  // The box has a margin of its own inside its picture.
  placeBelow(agree, *field_pass_2_, 30_h).setLeft(field_pass_2_->left() - 14_h);
  addEntranceButtons(*this, app, agree, {{"next_step", [this] { submit(); }}, "signup_facebook"});
}

// Brings back the fields that a social sign-up hid before it went on to the nickname screen.
void Signup::beganShow() { allNativeDisplayShow(); }

void Signup::afterShow() { app.ui.widgets.clearKeyboardFocus(); }

// Returns the row unplaced; create positions it and hangs the entrance buttons below it.
Group& Signup::addTermsLine() {
  Group& agree = add();
  btn_check_ = newChkBox(agree, G_IMG_DIR + "signup/btn_agree_a.png", G_IMG_DIR + "signup/btn_agree_b.png");
  // The box's width comes off the usual 480_w, to make room for the box beside the text.
  Group& txt_link = newTextLink(agree, {.textKey = "please_conditions",
                                        .fontSize = 14,
                                        .width = 480_w - btn_check_->width(),
                                        .action = [this] { openTerms(); }});
  placeRightOf(txt_link, *btn_check_, 4_h);
  return agree;
}

void Signup::openTerms() {
  // The language key is a folder in the address: "en" gives /agreement/en/agreement_mobile.html on
  // the web host.
  stack().go(routes::Webview{
      .url = addressOn(app.settings.webHost, "/agreement/" + app.langKey() + "/agreement_mobile.html"),
      .title = app.getMessage("conditions")});
}

void Signup::submit() {
  // Consent is the last row, after the fields have been checked for text and for matching
  // passwords.
  if (!passes(app.alerts, {{field_email_->isEmpty(), "please_email"},
                           {field_pass_1_->isEmpty(), "please_password"},
                           {field_pass_2_->isEmpty(), "please_password"},
                           {field_pass_1_->getText() != field_pass_2_->getText(), "not_compare_password"},
                           {!btn_check_->state(), "please_conditions"}})) {
    return;
  }
  const auto onOk = [this](const Identity& identity) {
    // Tracking stops before the new identity replaces the stored one.
    app.restart.stopTracking();
    storeCredentials(app.stores, identity);
    stack().go(routes::Nickname{});
  };
  app.RVN.signup(field_email_->getText(), field_pass_1_->getText(),
                 {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = onOk, .onErr = alertRefusal(app)});
}

}  // namespace rovido::scenes
