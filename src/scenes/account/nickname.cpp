// Choosing a nickname: one form, which ends differently after a sign-up and during the start-up.
#include "base/text.h"
#include "managers/restart.h"
#include "routes/account.h"
#include "scenes/account/form.h"

namespace rovido {
namespace {

constexpr size_t shortestNickname = 2;
constexpr size_t longestNickname = 8;

template <class Route>
class NicknameForm : public Screen<Route> {
 public:
  using Screen<Route>::Screen;

 protected:
  using Screen<Route>::app;

  void create() override {
    addAccountFrame(*this, {.button = std::nullopt});
    Image& img_profile = newImage(*this, G_IMG_DIR + "signup/img_profile.png");
    img_profile.place(Anchor::top, {screen().centerX, 170_h});
    field_nickname_ = this->template add<AccountField>("nickname_is_8", FieldKind::nickname);
    placeBelow(*field_nickname_, img_profile, 80_h);
    newAccountButton(*this, {"submit", [this] { submit(); }});
  }

  Weak<AccountField> field_nickname_;

 private:
  virtual void onSaved() = 0;

  void beganHide() override { app.ui.widgets.clearKeyboardFocus(); }

  void submit() {
    const size_t length = getLength(field_nickname_->getText());
    if (!passes(app.alerts, {{length == 0, "please_input_nickname"},
                             {length < shortestNickname || length > longestNickname, "nickname_2_8"}})) {
      return;
    }
    const auto onOk = [this](const std::string& nickname) {
      app.USER_INFO.nickname = nickname;
      app.stores.UserInfoManager.save();
      onSaved();
    };
    app.RVN.setNickName(
        field_nickname_->getText(),
        {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = onOk, .onErr = alertRefusal(app)});
  }
};

class Nickname final : public NicknameForm<routes::Nickname> {
 public:
  using NicknameForm::NicknameForm;

 private:
  void onSaved() override { app.restart.softRestart(); }
};

// Opens under the splash and over the tabs, while the start-up goes on beneath it.
class NicknameStart final : public NicknameForm<routes::NicknameStart> {
 public:
  using NicknameForm::NicknameForm;

 private:
  void create() override {
    NicknameForm::create();
    // A native field would show through the splash.
    field_nickname_->setVisible(!app.ui.IntroLayer.state());
  }

  void afterShow() override {
    const auto showField = [this] { field_nickname_->setVisible(true); };
    app.ui.IntroLayer.state() ? app.ui.IntroLayer.hide({*this, showField}) : showField();
  }

  void onSaved() override { app.restart.reopenTabRoots(); }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::Nickname route) {
  return stack.newScene<Nickname>(app, route);
}

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::NicknameStart route) {
  return stack.newScene<NicknameStart>(app, route);
}

}  // namespace rovido
