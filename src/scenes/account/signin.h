// Signing in, with an e-mail address and a password or with the social account.
#pragma once

#include "routes/account.h"
#include "scenes/account/entrance.h"

namespace rovido::scenes {

class Signin final : public Screen<routes::Signin> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  // A social log-in that went on to the nickname screen has left the fields hidden.
  void beganShow() override;
  void afterShow() override;
  void submit();

  Weak<AccountField> field_email_;
  Weak<AccountField> field_pass_1_;
};

}  // namespace rovido::scenes
