// Changes the member's password, which brings a new access token.
#include "routes/account.h"
#include "scenes/account/form.h"

namespace rovido {
namespace {

class ChangePass final : public Screen<routes::ChangePass> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    auto& frame = newScreenFrame(*this, {.title = app.getMessage("setting_password"), .background = white});
    field_pass_origin = &frame.body.add<AccountField>("origin_password", FieldKind::password);
    field_pass_origin->setTop(frame.bodyArea().top + 90_h);
    field_pass_new = &frame.body.add<AccountField>("new_password", FieldKind::password);
    placeBelow(*field_pass_new, *field_pass_origin, fieldGap);
    field_pass_re = &frame.body.add<AccountField>("re_password", FieldKind::password);
    placeBelow(*field_pass_re, *field_pass_new, fieldGap);
    placeBelow(newAccountButton(frame.body, {"complete", [this] { submit(); }}), *field_pass_re, 80_h);
  }

  void beganHide() override { app.ui.widgets.clearKeyboardFocus(); }

  void submit() {
    if (!passes(app.alerts,
                {{field_pass_origin->isEmpty(), "please_password"},
                 {field_pass_new->isEmpty(), "please_password"},
                 {field_pass_re->isEmpty(), "please_password"},
                 {field_pass_new->getText() != field_pass_re->getText(), "not_compare_password"}}))
      return;
    app.RVN.changePassword(field_pass_origin->getText(), field_pass_new->getText(), field_pass_re->getText(),
                           {.owner = *this,
                            .hold = app.LoadingLayer.hold(),
                            .onOk = [this](const PasswordChange& change) { onChanged(change); },
                            .onErr = showRefusal(*this)});
  }

  void onChanged(const PasswordChange& change) {
    app.USER_INFO.access_token = change.access_token;
    app.stores.UserInfoManager.save();
    closeScreen(*this);
    if (!change.message.empty()) app.alerts.showText(change.message);
  }

  AccountField* field_pass_origin = nullptr;
  AccountField* field_pass_new = nullptr;
  AccountField* field_pass_re = nullptr;
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::ChangePass route) {
  return stack.newScene<ChangePass>(app, route);
}

}  // namespace rovido
