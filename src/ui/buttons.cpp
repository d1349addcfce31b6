/*
 * Builds push buttons out of groups, pictures and press actions. Picture buttons hold both
 * pictures at once and switch which one is visible, and the close and back buttons are made from
 * them. LabelButton draws its own bar and swaps its touch handling when it is turned on or off.
 */
#include "ui/buttons.h"

#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"
#include "ui/ui.h"

namespace rovido {

Group& newButton(Group& parent, const std::string& defaultFile, const std::string& overFile,
                 Action onRelease) {
  Group& button = parent.add();
  Image& normal = newImage(button, defaultFile);
  Image& over = newImage(button, overFile);
  const auto showPressed = [&normal, &over](bool pressed) {
    normal.setVisible(!pressed);
    over.setVisible(pressed);
  };
  // Sets the resting state, since the handler runs only once the button is touched.
  showPressed(false);
  setPressAction(button, showPressed, std::move(onRelease));
  return button;
}

Group& newButton(Group& parent, const std::string& stem, Action onRelease) {
  return newButton(parent, stem + "_a.png", stem + "_b.png", std::move(onRelease));
}

Group& newLightCloseButton(Group& parent, Action onRelease) {
  return newButton(parent, G_IMG_DIR + "common/btn_close_c.png", G_IMG_DIR + "common/btn_close_b.png",
                   std::move(onRelease));
}

LabelButton::LabelButton(Group& parent, const LabelButtonOptions& options)
    : Group(parent),
      bg(add<Rectangle>(options.size, options.fill, options.cornerRadius)),
      label(getFixWidthText(*this, {.text = options.label,
                                    .width = options.size.width * 0.9,
                                    .fontSize = FONT_SIZE::BUTTON_LABEL,
                                    .color = white})),
      fill_(options.fill),
      action_(options.action) {
  // Runs last because it uses bg, fill_ and action_.
  setActive(options.active);
}

// Can be called repeatedly: the stored fill and action bring the button back after a spell of
// being inactive, and the full alpha clears any dimming left by a press.
void LabelButton::setActive(bool active) {
  active_ = active;
  bg.setFill(active ? fill_ : rgb(146, 147, 148));
  if (active) {
    setDimmingAction(*this, 0.7, action_);
  } else {
    // Still taken, so that a tap on it reaches nothing beneath.
    setAlpha(1);
    swallowTouches();
  }
}

Group& getBackButton(Group& parent, BackButton type, Action callback) {
  if (!callback) {
    // The current scene is looked up at the press, not when the button is made. While
    // pageMoveState() is true, or with no current scene, the press does nothing.
    callback = [&ui = Ui::of(parent)] {
      if (!ui.pageMoveState() && ui.currentScene) ui.currentScene->backScene();
    };
  }
  if (type == BackButton::close) {
    return newButton(parent, G_IMG_DIR + "common/btn_close", std::move(callback));
  }
  const char* normal =
      type == BackButton::arrow ? "common/btn_back_black_a.png" : "common/btn_back_white_a.png";
  // Both arrows share one pressed picture, so the pair cannot be named by a stem.
  return newButton(parent, G_IMG_DIR + normal, G_IMG_DIR + "common/btn_back_b.png", std::move(callback));
}

}  // namespace rovido
