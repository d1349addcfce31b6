// The lodging catalogue's root page: banners, the popular and the latest lodgings, and those near the user.
// No tab holds it, so it opens on the stack it is asked on, and its back button closes it.
#pragma once

#include "routes/lodging.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class Accommodation final : public Screen<routes::Accommodation> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
