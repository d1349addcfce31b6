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
    field_email = &add<AccountField>("email", FieldKind::email);
    field_email->setTop(230_h);
    Text& explanation = getFixWidthText(*this, {.text = app.getMessage("find_password_title"),
                                                .width = field_email->width(),
                                                .fontSize = 16,
                                                .min_fontSize = 15,
                                                .align = Align::left,
                                                .color = accountGrey});
    placeBelow(explanation, *field_email, 40_h).setLeft(field_email->left());
    newAccountButton(*this, {"complete", [this] { submit(); }});
  }

  void afterShow() override { app.ui.widgets.clearKeyboardFocus(); }

  void submit() {
    if (!passes(app.alerts, {{field_email->isEmpty(), "please_email"}})) return;
    allNativeDisplayHide();
    app.RVN.findPassword(field_email->getText(), {.owner = *this,
                                                  .hold = app.LoadingLayer.hold(),
                                                  .onOk = [this] { closeScreen(*this); },
                                                  .onErr = showRefusal(*this)});
  }

  AccountField* field_email = nullptr;
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::FindPass route) {
  return stack.newScene<FindPass>(app, route);
}

}  // namespace rovido
