// The gift screen, which has nothing in it yet: it leaves the tab bar as it was, and the back key closes it.
#pragma once

#include "routes/order.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class Present final : public Screen<routes::Present> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
