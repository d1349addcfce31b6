// What the screens have in common whose body is one native view: the web page and the maps.
#pragma once

#include "engine/native_views.h"
#include "ui/screen_frame.h"

namespace rovido {

inline ScreenFrame& newPageFrame(SceneObject& scene, const std::string& title, Color background = white) {
  return newScreenFrame(scene, {.title = title, .button = BackButton::close, .background = background});
}

// Fills the room under the title bar, down to `bottomInset`. It starts hidden, since a native view would lie
// above the tab bar and the overlays while its screen slides in.
template <class View>
View& newBodyView(ScreenFrame& frame, double bottomInset = 0) {
  Rect area = frame.bodyArea();
  area.bottom -= bottomInset;
  View& view = frame.body.add<View>(area.size());
  view.setPosition(area.center()).setVisible(false);
  return view;
}

// A web page that lies in a screen beside drawn parts. It starts hidden: the screen shows it once it has
// shown itself, and hides it before it hides or opens another screen. The check-in popup hides it too while
// it shows, and it goes with the screen.
inline WebView& newWebPanel(SceneObject& scene, Group& parent, const Rect& area) {
  auto& view = parent.add<WebView>(area.size());
  view.setPosition(area.center()).setVisible(false);
  scene.addNativeDisplay(view);
  return view;
}

}  // namespace rovido
