/*
 * Shows three kinds of passing layer. The loading overlay counts its holders and stays up until
 * the last one lets go, while the splash and the transient picture each keep a weak reference to
 * what they show and remove it after a fade.
 */
#include "ui/overlays.h"

#include "store/stores.h"
#include "store/translate_manager.h"
#include "ui/images.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr Millis splashFadeIn = 300ms;

}  // namespace

Hold LoadingOverlay::hold() {
  show();
  return {holds_, [this] { hide(); }};
}

void LoadingOverlay::dropHolds() {
  // Holds taken so far are cut off before the count returns to 0. With two of them out, giving
  // them back later would otherwise bring the count to -2, and the next show() would not count
  // from 0.
  holds_.renew();
  count_show = 0;
  removeChildren();
}

void LoadingOverlay::show() {
  // Only the first holder builds the backdrop and the picture; later ones just raise the count.
  if (++count_show > 1) return;
  newBackdrop(*this, black.withAlpha(0.1));
  newImage(*this, G_IMG_DIR + "common/icon_loading.png", screen().center());
}

void LoadingOverlay::hide() {
  if (--count_show == 0) removeChildren();
}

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
  show();
  // The wait takes the place of show()'s own callback, which is dropped when the splash is already
  // up.
  after(splashFadeIn, [this, callback = std::move(callback)] {
    if (!callback) return;
    // Somebody may have hidden the splash during the wait. If it is still up, this does nothing.
    show();
    callback();
  });
}

void Splash::hide(Callback<> callback) {
  if (!state()) return;
  // The reference is emptied before the fade, so state() is false at once and a show() during the
  // fade builds a new group beside the old one. The old group goes after 500 + 1000 ms.
  Group& group = *std::exchange(group_, {});
  const auto onComplete = [&group, callback = std::move(callback)] {
    group.remove();
    callback();
  };
  group.transitionTo(
      {.alpha = 0, .time = 1000ms, .delay = 500ms, .easing = easing::outQuart, .onComplete = onComplete});
}

void TransientImage::show(const std::string& imagePath) {
  // A picture that is still showing makes way at once, so two never overlap.
  if (img_) img_->remove();
  auto& img = newImage(*this, imagePath, screen().center());
  img_ = img;
  const auto fadeOut = [&img] {
    img.transitionTo(
        {.alpha = 0, .time = 300ms, .easing = easing::outExpo, .onComplete = [&img] { img.remove(); }});
  };
  img.setAlpha(0).transitionTo({.alpha = 1, .time = 300ms, .easing = easing::outExpo, .onComplete = fadeOut});
}

}  // namespace rovido
