// The kinds of push message, each switched on or off on the server.
#pragma once

#include "routes/settings.h"
#include "scenes/settings/sub_frame.h"

namespace rovido::scenes {

class SettingPush final : public SettingSubScreen<routes::SettingPush> {
 public:
  using SettingSubScreen::SettingSubScreen;

 private:
  void create() override;
  void send(size_t kind, bool state);

  std::vector<Weak<SettingMark>> marks_;  // one for each of params.push_info
};

}  // namespace rovido::scenes
