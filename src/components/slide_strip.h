// A strip of slides that are built as they come into view, with an optional row under it: the number of the
// slide on view between a previous and a next button.
#pragma once

#include <functional>

#include "ui/slide_view.h"

namespace rovido {

struct SlideStripOptions {
  Size size = {screen().w, 560_h};  // of the window, and of each slide
  double gap = 1;
  int count = 0;
  // Fills a slide, counted from 1, the first time that it comes into view. The slide's origin is its centre.
  std::function<void(Group& slide, int index)> buildSlide;
  bool indexRow = true;
};

// It stands by the top-left corner of its window.
class SlideStrip final : public Group {
 public:
  SlideStrip(Group& parent, SlideStripOptions options);

  SlideView& slides;
  Group* indexRow = nullptr;  // none without the option

 private:
  Group& addIndexRow();

  SlideStripOptions options_;
};

// None when there are no slides: an empty strip would stand there as a black hole.
SlideStrip* newSlideStrip(Group& parent, SlideStripOptions options);

}  // namespace rovido
