// The experience tab: the catalogue of things to do.
#pragma once

#include "routes/experience.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class TravelGoods final : public Screen<routes::TravelGoods> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
