// A content's long description, under its title and over the line that credits it.
#pragma once

#include "routes/content.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class Overview final : public Screen<routes::TravelGeneralDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
