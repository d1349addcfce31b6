// Asks the server to help with a forgotten password.
#pragma once

#include "routes/account.h"
#include "scenes/account/form.h"

namespace rovido::scenes {

class FindPass final : public Screen<routes::FindPass> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;
  void submit();

  Weak<AccountField> field_email_;
};

}  // namespace rovido::scenes
