// What lies in the regions that the user picked, kind by kind.
#pragma once

#include "components/result_groups.h"
#include "routes/search.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class SearchRegion final : public Screen<routes::SearchRegion> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void openInFull(const RadarGroup& group);
};

}  // namespace rovido::scenes
