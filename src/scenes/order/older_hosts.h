// Plain screens that hold the older purchase panel and the older booking form, which nothing else opens,
// so that they can be opened by name and looked at.
#pragma once

#include "routes/older.h"
#include "scenes/screen.h"

namespace rovido::scenes {

// The panel at the bottom, as on a content's page.
class OlderPanelHost final : public Screen<routes::SaleFrameManager> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

// The form, shown over the screen once it has opened.
class OlderFormHost final : public Screen<routes::PopSaleNecessary> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;
};

}  // namespace rovido::scenes
