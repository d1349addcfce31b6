// Removes the account. This screen is the only confirmation.
#pragma once

#include "routes/account.h"
#include "scenes/account/form.h"

namespace rovido::scenes {

class Leave final : public Screen<routes::Leave> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void leave();
};

}  // namespace rovido::scenes
