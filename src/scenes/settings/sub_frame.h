// What the small screens under the settings menu share: a title bar with the back arrow, a plain scroll
// view of full-width rows beneath it, and no keyboard once they hide.
#pragma once

#include "scenes/screen.h"
#include "ui/settings_rows.h"

namespace rovido::scenes {

// Builds the frame; the rows stack into the scroll view from its top.
SettingsRows newSubFrame(SceneObject& screen, const std::string& title);

template <class Route>
class SettingSubScreen : public Screen<Route> {
 public:
  using Screen<Route>::Screen;

 protected:
  void beganHide() override { this->app.ui.widgets.clearKeyboardFocus(); }
};

}  // namespace rovido::scenes
