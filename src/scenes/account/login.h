// The guest gate: where a guest lands who asks for something that only members can do.
#pragma once

#include "routes/account.h"
#include "scenes/account/form.h"

namespace rovido::scenes {

class Login final : public Screen<routes::Login> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
