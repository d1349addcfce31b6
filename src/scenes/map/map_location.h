// The places nearest to the user, on the phone's own map.
#pragma once

#include "routes/map.h"
#include "scenes/screen.h"
#include "ui/native_page.h"

namespace rovido::scenes {

class MapLocation final : public Screen<routes::MapLocation> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;
  void beganHide() override;
  void addMarkers(const std::vector<ContentInfo>& places);
  void centerOnUser();

  Weak<MapView> view_;
};

}  // namespace rovido::scenes
