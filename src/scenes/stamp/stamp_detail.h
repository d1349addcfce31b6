// A stamp tour: its header with the save, map and share buttons and the check-in gauge, over the tour's
// places with their distances and earned stamps. The header climbs with the list until only its gauge shows.
#pragma once

#include "components/stamp_gauge.h"
#include "engine/scheduler.h"
#include "managers/runtime_manager.h"
#include "routes/stamp.h"
#include "scenes/screen.h"
#include "ui/list_view.h"

namespace rovido {
class SaveToggle;
}

namespace rovido::scenes {

class StampDetail final : public Screen<routes::StampDetail> {
 public:
  using Screen::Screen;

  // Fetches the tour again and rebuilds its gauge and places; the header's texts and the list stay put.
  void refreshInfo();

 private:
  void create() override;
  void beganShow() override;
  void afterShow() override;
  void beganRemove() override;

  void addTitles();
  void addFunctionalGroup();
  void addGauge();
  void addCornerButtons();

  void refreshGauge();
  void refreshTravelGroup();
  void addTravelRow(Group& parent, const StampChildInfo& place);

  void onGaugeTap();
  void startFlow();
  void openInfoPage();
  void startTour();
  void openMap();
  void share();

  // The sticky header, run on every frame.
  void frame();
  void pin();
  void unpin();

  StampInfo& info_ = params.info;
  StampGauge gauge_;
  bool infoPageOpened_ = false;  // in this show

  ListView* scroll_ = nullptr;
  Group* titleGroup_ = nullptr;
  Rectangle* titleBg_ = nullptr;
  Rectangle* titleLine_ = nullptr;
  Group* title_ = nullptr;  // both versions
  Text* wideTitle_ = nullptr;
  Text* shortTitle_ = nullptr;
  Group* functionalGroup_ = nullptr;
  SaveToggle* btn_like_ = nullptr;
  Group* checkInGaugeGroup_ = nullptr;
  Group* travelGroup_ = nullptr;
  double backButtonHeight_ = 0;

  bool is_top_ = false;
  double pinLine_ = 0;  // where the header stops climbing
  Task titleMotion_;
  Task buttonsMotion_;

  Scope hook_;  // the refresh on a new check-in, until the screen is removed
  std::optional<RuntimeManager::Ticket> frameTicket_;
};

}  // namespace rovido::scenes
