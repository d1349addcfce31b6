/*
 * Builds the titled frame of a settings screen, fits a scroll view to its body area and returns
 * rows that stack in the scroll view's content.
 */
#include "scenes/settings/sub_frame.h"

#include "engine/scroll_view.h"

namespace rovido::scenes {

SettingsRows newSubFrame(SceneObject& screen, const std::string& title) {
  auto& frame = newScreenFrame(screen, {.title = title});
  const Rect body = frame.bodyArea();
  auto& scroll = frame.body.add<ScrollView>(ScrollOptions{.size = body.size()});
  scroll.setPosition(body.center());
  return SettingsRows(scroll.content());
}

}  // namespace rovido::scenes
