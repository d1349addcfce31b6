// One place at its own position, on a page that the native bridge opens.
#pragma once

#include "routes/map.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class MapTravelEtc final : public Screen<routes::MapTravelEtc> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  // Only once: on an iPhone the page is a screen above this one, and closing it must not open it again.
  void afterShow() override;
};

}  // namespace rovido::scenes
