// Hands a web link to the native bridge, counts the view, and leaves the stack again.
#pragma once

#include "routes/pages.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class WeblinkDetail final : public Screen<routes::WeblinkDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override {}
  // The page opens only once this screen has left, or on an iPhone it would lie beneath it.
  void afterShow() override;
};

}  // namespace rovido::scenes
