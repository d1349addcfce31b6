#include "components/gallery.h"

#include <algorithm>

namespace rovido {
namespace {

constexpr double counterFontSize = 13;

}  // namespace

Gallery::Gallery(Group& parent, const GallerySettings& settings)
    : Container(parent, {settings.width, settings.height}),
      settings_(settings),
      slides_(newSlideView(*this, {.size = size(), .gap = 1})),
      counter_(slides_.getIndexText(*this, counterFontSize, " / ")) {
  shade_ = &Group::add<Rectangle>(Size{}, black.withAlpha(0.45), 8_h);  // white on a pale picture is lost
  counter_.toFront();
  placeCounter();
}

void Gallery::add(DisplayObject& picture) {
  const Size slide = size();
  const Size room{std::max(slide.width - 2 * settings_.margin_w, 1.0),
                  std::max(slide.height - 2 * settings_.margin_h, 1.0)};
  picture.moveTo(slides_.addSlide(slide));
  picture.setScale(1);
  // The whole picture shows, as large as the room allows.
  const Rect bounds = picture.localBounds();
  if (bounds.width() > 0 && bounds.height() > 0) {
    const double factor = std::min(room.width / bounds.width(), room.height / bounds.height());
    if (auto* sized = dynamic_cast<SizedObject*>(&picture)) {
      sized->setSize(sized->size() * factor);
    } else {
      picture.setScale(factor);
    }
  }
  picture.setCenter({0, 0});
  counter_.setIndex(slides_.currentIndex());
  placeCounter();
}

// In the lower left corner, inside the margins; hidden while there is nothing to count.
void Gallery::placeCounter() {
  const Rect area = localBounds();
  const bool counts = slides_.getSlideNum() > 0;
  counter_.setVisible(counts);
  shade_->setVisible(counts);
  counter_.setAlpha(0.8).place(
      Anchor::bottomLeft, {area.left + settings_.margin_w + 12_h, area.bottom - settings_.margin_h - 8_h});
  const Rect text = counter_.bounds();
  shade_->setSize({text.width() + 24_h, text.height() + 6_h});
  shade_->setCenter(text.center());
}

}  // namespace rovido
