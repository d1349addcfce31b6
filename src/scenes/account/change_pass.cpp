/*
 * Stacks three password fields over a button, checks them locally and sends all three texts to the
 * server. A successful answer goes through onChanged, which replaces the stored token; a refusal
 * goes to a dialog over the screen.
 */
#include "scenes/account/change_pass.h"

namespace rovido::scenes {

void ChangePass::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("setting_password"), .background = white});
  field_pass_origin_ = frame.body.add<AccountField>("origin_password", FieldKind::password);
  // Only this field has a position of its own. The others and the button are placed from the one
  // above, so moving it moves the whole column.
  field_pass_origin_->setTop(frame.bodyArea().top + 90_h);
  field_pass_new_ = frame.body.add<AccountField>("new_password", FieldKind::password);
  placeBelow(*field_pass_new_, *field_pass_origin_, fieldGap);
  field_pass_re_ = frame.body.add<AccountField>("re_password", FieldKind::password);
  placeBelow(*field_pass_re_, *field_pass_new_, fieldGap);
  placeBelow(newAccountButton(frame.body, {"complete", [this] { submit(); }}), *field_pass_re_, 80_h);
}

void ChangePass::beganHide() { app.ui.widgets.clearKeyboardFocus(); }

void ChangePass::submit() {
  // The empty checks stand before the comparison: with "abc" as the new password and nothing
  // repeated, the third and fourth rows both hold, and the missing entry comes first.
  if (!passes(app.alerts,
              {{field_pass_origin_->isEmpty(), "please_password"},
               {field_pass_new_->isEmpty(), "please_password"},
               {field_pass_re_->isEmpty(), "please_password"},
               {field_pass_new_->getText() != field_pass_re_->getText(), "not_compare_password"}})) {
    return;
  }
  app.RVN.changePassword(field_pass_origin_->getText(), field_pass_new_->getText(), field_pass_re_->getText(),
                         {.owner = *this,
                          .hold = app.LoadingLayer.hold(),
                          .onOk = [this](const PasswordChange& change) { onChanged(change); },
                          .onErr = showRefusal(*this)});
}

void ChangePass::onChanged(const PasswordChange& change) {
  // The new token is in place and saved before the screen closes. An empty message shows no alert.
  app.USER_INFO.access_token = change.access_token;
  app.stores.UserInfoManager.save();
  closeScreen(*this);
  if (!change.message.empty()) app.alerts.showText(change.message);
}

}  // namespace rovido::scenes
