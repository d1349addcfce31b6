// Asks the server to help with a forgotten password.
#include "routes/account.h"
#include "scenes/account/form.h"

namespace rovido {
namespace {

class FindPass final : public Screen<routes::FindPass> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    addAccountFrame(*this);
    field_email_ = add<AccountField>("email", FieldKind::email);
    field_email_->setTop(230_h);
    Text& explanation = getFixWidthText(*this, {.text = app.getMessage("find_password_title"),
                                                .width = field_email_->width(),
                                                .fontSize = 16,
                                                .min_fontSize = 15,
                                                .align = Align::left,
                                                .color = accountGrey});
    placeBelow(explanation, *field_email_, 40_h).setLeft(field_email_->left());
    newAccountButton(*this, {"complete", [this] { submit(); }});
  }

  void afterShow() override { app.ui.widgets.clearKeyboardFocus(); }

  void submit() {
    if (!passes(app.alerts, {{field_email_->isEmpty(), "please_email"}})) return;
    allNativeDisplayHide();
    app.RVN.findPassword(field_email_->getText(), {.owner = *this,
                                                   .hold = app.LoadingLayer.hold(),
                                                   .onOk = [this] { closeScreen(*this); },
                                                   .onErr = showRefusal(*this)});
  }

  Weak<AccountField> field_email_;
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::FindPass route) {
  return stack.newScene<FindPass>(app, route);
}

}  // namespace rovido
