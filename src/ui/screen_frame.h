// What nearly every screen begins with: a background, a title bar with a back or close button, and the room
// beneath it. Everything is in screen coordinates.
#pragma once

#include <string>

#include "engine/text.h"
#include "ui/buttons.h"
#include "ui/scene_object.h"

namespace rovido {

struct FrameOptions {
  std::string title;
  std::optional<BackButton> button = BackButton::arrow;
  Action onBack;  // in place of closing the screen
  Color background = COLOR::BACKGROUND;
  TabBarMode tabBar = TabBarMode::disabled;
  bool wrapsTitle = false;  // a long title takes a second line before it shrinks
};

class ScreenFrame final : public Group {
 public:
  ScreenFrame(Group& parent, const FrameOptions& options);

  // The room under the title bar.
  Rect bodyArea() const;
  // A button of the pictures `stem`_a.png and `stem`_b.png in the bar's right end.
  Group& addBarButton(const std::string& stem, Action action);

  Rectangle& background;
  Group& body;  // between the background and the title bar
  Group& titleBar;
};

ScreenFrame& newScreenFrame(SceneObject& scene, const FrameOptions& options);
// For the root screen of a tab: it shows the tab bar, and its back button selects the first tab.
ScreenFrame& newTabRootFrame(SceneObject& scene, const std::string& title);

}  // namespace rovido
