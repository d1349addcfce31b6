// All lodgings, in the order of the strip or row that opened the list, with a filter by lodging type and
// region. The tab bar stays hidden.
#pragma once

#include "routes/lodging.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class AccommodationDetail final : public Screen<routes::AccommodationDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
