// One group of a radius or region search in full, page by page.
#pragma once

#include "routes/search.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class RadarMore final : public Screen<routes::RadarMore> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
