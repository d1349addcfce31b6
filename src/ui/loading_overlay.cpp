/*
 * Counts holds: the first builds the backdrop and icon, the last one given back removes them.
 */
#include "ui/loading_overlay.h"

#include "ui/images.h"
#include "ui/ui.h"

namespace rovido {

Hold LoadingOverlay::hold() {
  show();
  return {holds_, [this] { hide(); }};
}

void LoadingOverlay::dropHolds() {
  // Otherwise an old hold given back later would take the count below zero.
  holds_.renew();
  count_show = 0;
  removeChildren();
}

void LoadingOverlay::show() {
  if (++count_show > 1) return;
  newBackdrop(*this, black.withAlpha(0.1));
  newImage(*this, G_IMG_DIR + "common/icon_loading.png", screen().center());
}

void LoadingOverlay::hide() {
  if (--count_show == 0) removeChildren();
}

}  // namespace rovido
