// A gallery of pictures on the app's carousel, one picture a slide, and the maker of a bare carousel.
#pragma once

#include "base/screen.h"
#include "engine/shapes.h"
#include "ui/slide_view.h"

namespace rovido {

struct GallerySettings {
  double width = screen().w;
  double height = screen().h;
  double margin_w = 0;  // kept free beside each picture, left and right
  double margin_h = 0;  // and above and below it
};

// Anchored at its centre. The user moves between the pictures by dragging them sideways, and a counter
// in its lower left corner tells which one is on view.
class Gallery final : public Container {
 public:
  Gallery(Group& parent, const GallerySettings& settings);

  // The picture becomes the gallery's next one, shrunk or grown to fit inside the margins and centred.
  // It may come from anywhere; the gallery takes it over.
  void add(DisplayObject& picture);

  SlideView& slides() const { return slides_; }

 private:
  void placeCounter();

  GallerySettings settings_;
  SlideView& slides_;
  IndexText& counter_;
  Rectangle* shade_ = nullptr;
};

inline Gallery& newGallery(Group& parent, const GallerySettings& settings) {
  return parent.add<Gallery>(settings);
}

// The carousel as a slider factory offers it.
inline SlideView& SliderFactory(Group& parent, const SlideViewOptions& options = {}) {
  return newSlideView(parent, options);
}

}  // namespace rovido
