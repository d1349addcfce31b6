// One long text under a title bar.
#pragma once

#include "routes/pages.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class TextPage final : public Screen<routes::InfoDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
