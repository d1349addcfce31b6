// Signing up, with an e-mail address and a password or with the social account. The nickname comes next.
#pragma once

#include "routes/account.h"
#include "scenes/account/entrance.h"
#include "ui/check_box.h"

namespace rovido::scenes {

class Signup final : public Screen<routes::Signup> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  // A social sign-up that went on to the nickname screen has left the fields hidden.
  void beganShow() override;
  void afterShow() override;
  Group& addTermsLine();
  void openTerms();
  void submit();

  Weak<AccountField> field_email_;
  Weak<AccountField> field_pass_1_;
  Weak<AccountField> field_pass_2_;
  Weak<CheckBox> btn_check_;
};

}  // namespace rovido::scenes
