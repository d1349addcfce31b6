// The older area chooser: a box of check items for each region of the flat region list. It answers its opener
// with the codes chosen, and asks for at least one.
#pragma once

#include "routes/search.h"
#include "scenes/filter/area_filter.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class FilterArea final : public Screen<routes::FilterArea> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void beganHide() override;
  void beganRemove() override;
  void apply();

  std::optional<AreaFilter> filter_;
};

}  // namespace rovido::scenes
