/*
 * Builds the maintenance page on its own layer, starting below the bottom edge, and slides it up
 * over 400 ms. The current scene's native widgets are hidden before the page is built, and the
 * screen stacks once the slide has ended.
 */
#include "ui/server_down.h"

#include "ui/buttons.h"
#include "ui/images.h"
#include "ui/list_view.h"
#include "ui/text_fitting.h"
#include "ui/text_layout.h"
#include "ui/ui.h"

namespace rovido {

void showServerDown(Ui& ui, const LocalString& title, const LocalString& content) {
  // Title and content share this fallback: a text that is empty in the current language is
  // replaced by the fixed Korean line.
  const auto inLanguage = [language = ui.translate.getLangCode()](const LocalString& texts) {
    return texts[language].empty() ? "로비도 점검 안내" : texts[language];
  };
  if (ui.currentScene) ui.currentScene->allNativeDisplayHide();

  Group& page = ui.ServerDownLayer.add();
  newBackdrop(page, white);
  auto& picture = newImage(page, G_IMG_DIR + "common/img_server_down.png");
  picture.place(Anchor::top, {screen().centerX, 149_h});

  auto& heading =
      getFixWidthText(page, {.text = inLanguage(title), .width = screen().w * 0.9, .fontSize = 24});
  placeBelow(heading, picture, 40_h).setX(screen().centerX);

  // The frame hangs from the heading's real bottom edge and has a fixed height, so a long notice
  // scrolls instead of running into the button.
  auto& list = getScrollView(page, {.frame = Rect::at({0, heading.bottom() + 24_h}, {screen().w, 200_h})});
  myText::newText(list.content(), inLanguage(content),
                  {.width = 480_w, .lineSpace = 2, .color = grey(120), .size = 16, .align = Align::center})
      .place(Anchor::top, {screen().centerX, 5_h});

  page.add<LabelButton>(LabelButtonOptions{.label = ui.getMessage("complete"),
                                           .size = {480_w, 100_h},
                                           .cornerRadius = 3,
                                           .action = [&ui] { ui.phone.system.requestExit(); }})
      .place(Anchor::bottom, {screen().centerX, screen().h - 60_h});

  // A screen that shows from now on, or that a popup has left, would lay its native widgets over the page.
  const auto hideScreens = [&ui] {
    for (SceneStack* stack : ui.allStacks()) stack->setVisible(false);
  };
  // The stacks stay visible until the page covers them, so it slides over the old screen and not
  // over an empty one.
  page.setY(screen().h)
      .transitionTo({.y = 0, .time = 400ms, .easing = easing::outExpo, .onComplete = hideScreens});
}

}  // namespace rovido
