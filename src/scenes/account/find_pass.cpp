/*
 * Takes an e-mail address and sends it to the server. Success closes the screen, and a refusal
 * leaves it open under a dialog for another try.
 */
#include "scenes/account/find_pass.h"

namespace rovido::scenes {

void FindPass::create() {
  addAccountFrame(*this);
  field_email_ = add<AccountField>("email", FieldKind::email);
  field_email_->setTop(230_h);
  Text& explanation = getFixWidthText(*this, {.text = app.getMessage("find_password_title"),
                                              .width = field_email_->width(),
                                              .fontSize = 16,
                                              .min_fontSize = 15,
                                              .align = Align::left,
                                              .color = accountGrey});
  // Both the width and the left edge come from the field, so the explanation lines up with it.
  placeBelow(explanation, *field_email_, 40_h).setLeft(field_email_->left());
  newAccountButton(*this, {"complete", [this] { submit(); }});
}

void FindPass::afterShow() { app.ui.widgets.clearKeyboardFocus(); }

void FindPass::submit() {
  if (!passes(app.alerts, {{field_email_->isEmpty(), "please_email"}})) return;
  // Takes the native field away while the request runs. Only showRefusal has to bring it back,
  // since success closes the screen.
  allNativeDisplayHide();
  app.RVN.findPassword(field_email_->getText(), {.owner = *this,
                                                 .hold = app.LoadingLayer.hold(),
                                                 .onOk = [this] { closeScreen(*this); },
                                                 .onErr = showRefusal(*this)});
}

}  // namespace rovido::scenes
