/*
 * Fades a picture in and out, 300 ms each way, and then removes it; a new picture replaces one
 * that is still showing.
 */
#include "ui/transient_image.h"

#include "ui/images.h"

namespace rovido {

void TransientImage::show(const std::string& imagePath) {
  if (img_) img_->remove();
  auto& img = newImage(*this, imagePath, screen().center());
  img_ = img;
  // `img` is a reference, so the closure refers to the picture itself and can outlive this call.
  const auto fadeOut = [&img] {
    img.transitionTo(
        {.alpha = 0, .time = 300ms, .easing = easing::outExpo, .onComplete = [&img] { img.remove(); }});
  };
  img.setAlpha(0).transitionTo({.alpha = 1, .time = 300ms, .easing = easing::outExpo, .onComplete = fadeOut});
}

}  // namespace rovido
