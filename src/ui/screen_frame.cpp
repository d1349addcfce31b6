/*
 * Lays out the shared frame of a screen by layering a backdrop, a body group and a title bar, in
 * that order. The two free functions set the tab bar mode on the scene and then add the frame to
 * it; the one for tab roots goes through the general one and supplies a back action that rewinds
 * the tab menu.
 */
#include "ui/screen_frame.h"

#include "ui/images.h"
#include "ui/tab_bar.h"
#include "ui/text_fitting.h"
#include "ui/ui.h"

namespace rovido {
namespace {

double barHeight() { return SCALE::SCENE_TITLE_HEIGHT; }

}  // namespace

ScreenFrame::ScreenFrame(Group& parent, const FrameOptions& options)
    : Group(parent), background(newBackdrop(*this, options.background)), body(add()), titleBar(add()) {
  // Touches on the bar end here, so they do not reach body content that has moved beneath it.
  titleBar.add<Rectangle>(Size{screen().w, barHeight()}).place(Anchor::topLeft, {}).swallowTouches();
  titleBar.add<Rectangle>(Size{screen().w, 2}, COLOR::TITLE_LINE_COLOR)
      .place(Anchor::bottomLeft, {0, barHeight()});
  const auto fitTitle = options.wrapsTitle ? getFixHeightText : getFixWidthText;
  fitTitle(titleBar, {.text = options.title,
                      .width = SCALE::SCENE_TITLE_WIDTH,
                      .height = barHeight(),
                      .fontSize = FONT_SIZE::SCENE_TITLE})
      .setPosition({screen().centerX, barHeight() / 2});
  if (options.button) {
    getBackButton(titleBar, *options.button, options.onBack).place(Anchor::left, {0, barHeight() / 2});
  }
}

Rect ScreenFrame::bodyArea() const { return {0, barHeight(), screen().w, screen().h}; }

Group& ScreenFrame::addBarButton(const std::string& stem, Action action) {
  Group& button = newButton(titleBar, stem, std::move(action));
  button.place(Anchor::right, {screen().w, barHeight() / 2});
  return button;
}

ScreenFrame& newScreenFrame(SceneObject& scene, const FrameOptions& options) {
  scene.tabBar = options.tabBar;
  return scene.add<ScreenFrame>(options);
}

ScreenFrame& newTabRootFrame(SceneObject& scene, const std::string& title) {
  const auto rewind = [&ui = Ui::of(scene)] {
    // MENU is looked up at the tap, not when the frame is built; while it is null the tap does
    // nothing.
    if (ui.MENU) ui.MENU->rewind();
  };
  return newScreenFrame(scene, {.title = title, .onBack = rewind, .tabBar = TabBarMode::enabled});
}

}  // namespace rovido
