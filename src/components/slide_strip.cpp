#include "components/slide_strip.h"

#include "ui/buttons.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr double indexFontSize = 16;
constexpr double indexAlpha = 0.8;

// The chevron that points right; the previous button is the same one turned round.
Group& newStepButton(Group& row, bool forward, Action action) {
  Group& holder = row.add();
  Group& button = newButton(holder, G_IMG_DIR + "common/btn_next_active.png",
                            G_IMG_DIR + "common/btn_next_none.png", std::move(action));
  if (!forward) button.setRotation(180);
  return holder;
}

}  // namespace

SlideStrip::SlideStrip(Group& parent, SlideStripOptions options)
    : Group(parent),
      slides(newSlideView(*this, {.size = options.size, .gap = options.gap})),
      options_(std::move(options)) {
  const Size size = options_.size;
  slides.setPosition({size.width / 2, size.height / 2});
  for (int index = 1; index <= options_.count; ++index) {
    slides.addSlide(size, [this, index](Group& slide) {
      if (options_.buildSlide) options_.buildSlide(slide, index);
    });
  }
  // Without sequential loading a slide is built when the strip arrives at it, and the first one is there.
  slides.goSlide(1, {.is_fast = true});
  if (options_.indexRow) indexRow = &addIndexRow();
}

Group& SlideStrip::addIndexRow() {
  const Size size = options_.size;
  Group& row = add();
  slides.getIndexText(row, indexFontSize, " / ").setAlpha(indexAlpha);
  const double inset = 20_w;
  newStepButton(row, false, [this] {
    slides.goPrevious();
  }).place(Anchor::left, {-size.width / 2 + inset, 0});
  newStepButton(row, true, [this] { slides.goNext(); }).place(Anchor::right, {size.width / 2 - inset, 0});
  row.setPosition({size.width / 2, size.height + row.height() / 2});
  return row;
}

SlideStrip* newSlideStrip(Group& parent, SlideStripOptions options) {
  if (options.count <= 0) return nullptr;
  return &parent.add<SlideStrip>(std::move(options));
}

}  // namespace rovido
