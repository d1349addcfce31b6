// Signing up, with an e-mail address and a password or with the social account. The nickname comes next.
#include "base/address.h"
#include "managers/restart.h"
#include "routes/account.h"
#include "routes/pages.h"
#include "scenes/account/entrance.h"
#include "ui/check_box.h"

namespace rovido {
namespace {

class Signup final : public Screen<routes::Signup> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    addAccountFrame(*this);
    field_email = &add<AccountField>("email", FieldKind::email);
    field_email->setTop(190_h);
    field_pass_1 = &add<AccountField>("password", FieldKind::password);
    placeBelow(*field_pass_1, *field_email, fieldGap);
    field_pass_2 = &add<AccountField>("re_password", FieldKind::password);
    placeBelow(*field_pass_2, *field_pass_1, fieldGap);

    Group& agree = addTermsLine();
    // The box has a margin of its own inside its picture.
    placeBelow(agree, *field_pass_2, 30_h).setLeft(field_pass_2->left() - 14_h);
    addEntranceButtons(*this, app, agree, {{"next_step", [this] { submit(); }}, "signup_facebook"});
  }

  // A social sign-up that went on to the nickname screen has left the fields hidden.
  void beganShow() override { allNativeDisplayShow(); }
  void afterShow() override { app.ui.widgets.clearKeyboardFocus(); }

  Group& addTermsLine() {
    Group& agree = add();
    btn_check = &newChkBox(agree, G_IMG_DIR + "signup/btn_agree_a.png", G_IMG_DIR + "signup/btn_agree_b.png");
    Group& txt_link = newTextLink(agree, {.textKey = "please_conditions",
                                          .fontSize = 14,
                                          .width = 480_w - btn_check->width(),
                                          .action = [this] { openTerms(); }});
    placeRightOf(txt_link, *btn_check, 4_h);
    return agree;
  }

  void openTerms() {
    stack().go(routes::Webview{
        .url = addressOn(app.settings.webHost, "/agreement/" + app.langKey() + "/agreement_mobile.html"),
        .title = app.getMessage("conditions")});
  }

  void submit() {
    if (!passes(app.alerts, {{field_email->isEmpty(), "please_email"},
                             {field_pass_1->isEmpty(), "please_password"},
                             {field_pass_2->isEmpty(), "please_password"},
                             {field_pass_1->getText() != field_pass_2->getText(), "not_compare_password"},
                             {!btn_check->state(), "please_conditions"}}))
      return;
    const auto onOk = [this](const Identity& identity) {
      app.restart.stopTracking();
      storeCredentials(app.stores, identity);
      stack().go(routes::Nickname{});
    };
    app.RVN.signup(
        field_email->getText(), field_pass_1->getText(),
        {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = onOk, .onErr = alertRefusal(app)});
  }

  AccountField* field_email = nullptr;
  AccountField* field_pass_1 = nullptr;
  AccountField* field_pass_2 = nullptr;
  CheckBox* btn_check = nullptr;
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::Signup route) {
  return stack.newScene<Signup>(app, route);
}

}  // namespace rovido
