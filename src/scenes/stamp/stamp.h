// The stamp-tour tab: all tours, page by page.
#pragma once

#include "routes/stamp.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class StampList final : public Screen<routes::Stamp> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
