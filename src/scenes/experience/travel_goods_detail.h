// All experiences, in the order of the strip or row that opened the list.
#pragma once

#include "routes/experience.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class TravelGoodsDetail final : public Screen<routes::TravelGoodsDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
