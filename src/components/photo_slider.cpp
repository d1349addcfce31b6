/*
 * Stacks a slide view on the default picture, with one slide for each address, and puts a position
 * text on a shade over its lower left corner.
 */
#include "components/photo_slider.h"

#include "components/web_image.h"
#include "ui/images.h"
#include "ui/slide_view.h"
#include "ui/ui.h"

namespace rovido {

PhotoSlider::PhotoSlider(Group& parent, Services& app) : Container(parent, {screen().w, 420_h}), app_(app) {
  setAnchor(Anchor::topLeft);
  fitImage(newImage(*this, G_IMG_DIR + "common/img_default.png"), size());
}

void PhotoSlider::showPhotos(std::vector<std::string> urls, Pictures360 pictures360) {
  if (urls.empty()) return;
  // Both are kept as members because a tap on a slide can read them long after this call.
  urls_ = std::move(urls);
  pictures360_ = std::move(pictures360);

  auto& slides = newSlideView(*this, {.size = size(), .gap = 1, .is_sequens_load = true});
  for (const std::string& url : urls_) {
    auto& photo = newWebImage(*this, app_, {.url_image = url, .size = size()});
    Group& slide = slides.addSlide(size(), [&photo](Group&) { photo.show(); });
    photo.moveTo(slide);
    // The slides are numbered from 1: with a max_index of 2, the first two go to mark360 and the
    // third gets the tap that opens the viewer.
    if (const int index = slides.getSlideNum(); index <= pictures360_.max_index) {
      mark360(slide, app_, pictures360_, index);
    } else {
      setAction(slide, [this, index] { showImageViewer(app_, urls_, index, pictures360_); });
    }
  }

  const Rect area = localBounds();
  // Added before the text so that it lies under it, and sized afterwards, once the text's bounds
  // are known.
  auto& shade = add<Rectangle>(Size{}, black.withAlpha(0.45), 8_h);  // the white text is lost on a pale photo
  const Rect index = slides.getIndexText(*this, 13, " / ")
                         .setAlpha(0.7)
                         .place(Anchor::bottomLeft, {area.left + 34_h, area.bottom - 36_h})
                         .bounds();
  shade.setSize({index.width() + 24_h, index.height() + 6_h});
  shade.setCenter(index.center());
}

}  // namespace rovido
