/*
 * Builds the splash as a fresh group each time it is shown and discards that group after the
 * fade-out. group_ holds the one that is up or fading in; hide empties it before its fade starts,
 * so a show during that fade builds a second group. cover relies on this to put the splash back if
 * someone hid it during the wait.
 */
#include "ui/splash.h"

#include "store/stores.h"
#include "store/translate_manager.h"
#include "ui/images.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr Millis splashFadeIn = 300ms;

}  // namespace

void Splash::show(Callback<> callback) {
  if (state()) return;
  Ui& ui = Ui::of(*this);
  Group& group = add();
  group_ = group;

  auto& scenery =
      newImage(group, G_IMG_DIR + "splash/" + std::to_string(ui.random(5, 8)) + ".jpg", screen().center());
  fitImage(scenery, screen().size());
  scenery.swallowTouches();

  const Language language = ui.stores.LANG.set_lang.value_or(ui.translate.getLangCode());
  auto& logo = newImage(group, imageFolder(language) + "splash/logo_title.png");
  logo.place(Anchor::top, {screen().centerX, 205_h});

  auto& spinner = newImage(group, G_IMG_DIR + "splash/img_loading.png");
  placeBelow(spinner, logo, 58_h).setX(screen().centerX);
  spinner.every(50ms, [&spinner] { spinner.setRotation(spinner.rotation() + 30); });

  group.setAlpha(0).transitionTo({.alpha = 1, .time = splashFadeIn, .onComplete = std::move(callback)});
}

void Splash::cover(Callback<> callback) {
  // show gets no callback here, because it would drop one when the splash is already up; the timer
  // runs either way.
  show();
  after(splashFadeIn, [this, callback = std::move(callback)] {
    if (!callback) return;
    show();
    callback();
  });
}

void Splash::hide(Callback<> callback) {
  if (!state()) return;
  Group& group = *std::exchange(group_, {});
  const auto onComplete = [&group, callback = std::move(callback)] {
    group.remove();
    callback();
  };
  group.transitionTo(
      {.alpha = 0, .time = 1000ms, .delay = 500ms, .easing = easing::outQuart, .onComplete = onComplete});
}

}  // namespace rovido
