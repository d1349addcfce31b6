// Choosing a nickname: one form, which ends differently after a sign-up and during the start-up.
#pragma once

#include "routes/account.h"
#include "scenes/account/form.h"

namespace rovido::scenes {

template <class Route>
class NicknameForm : public Screen<Route> {
 public:
  using Screen<Route>::Screen;

 protected:
  using Screen<Route>::app;

  void create() override;

  Weak<AccountField> field_nickname_;

 private:
  virtual void onSaved() = 0;

  void beganHide() override;
  void submit();
};

extern template class NicknameForm<routes::Nickname>;
extern template class NicknameForm<routes::NicknameStart>;

class Nickname final : public NicknameForm<routes::Nickname> {
 public:
  using NicknameForm::NicknameForm;

 private:
  void onSaved() override;
};

// Opens under the splash and over the tabs, while the start-up goes on beneath it.
class NicknameStart final : public NicknameForm<routes::NicknameStart> {
 public:
  using NicknameForm::NicknameForm;

 private:
  void create() override;
  void afterShow() override;
  void onSaved() override;
};

}  // namespace rovido::scenes
