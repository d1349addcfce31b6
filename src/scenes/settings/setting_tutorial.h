// The tutorials of the check-in and of the stamp tours, shown again on request.
#pragma once

#include "routes/settings.h"
#include "scenes/settings/sub_frame.h"

namespace rovido::scenes {

class SettingTutorial final : public SettingSubScreen<routes::SettingTutorial> {
 public:
  using SettingSubScreen::SettingSubScreen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
