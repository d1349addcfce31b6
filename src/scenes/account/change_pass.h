// Changes the member's password, which brings a new access token.
#pragma once

#include "routes/account.h"
#include "scenes/account/form.h"

namespace rovido::scenes {

class ChangePass final : public Screen<routes::ChangePass> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganHide() override;
  void submit();
  void onChanged(const PasswordChange& change);

  Weak<AccountField> field_pass_origin_;
  Weak<AccountField> field_pass_new_;
  Weak<AccountField> field_pass_re_;
};

}  // namespace rovido::scenes
