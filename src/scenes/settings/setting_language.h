// The languages that the service offers. Choosing another one keeps it, tells the server and starts the app
// again in it.
#pragma once

#include "routes/settings.h"
#include "scenes/settings/sub_frame.h"

namespace rovido::scenes {

class SettingLanguage final : public SettingSubScreen<routes::SettingLanguage> {
 public:
  using SettingSubScreen::SettingSubScreen;

 private:
  void create() override;
  void choose(Language language);
  void change(Language language);

  PerLanguage<Weak<SettingMark>> marks_;
};

}  // namespace rovido::scenes
