/*
 * Builds a page section that lengthens as children are stacked under its title band. Each add()
 * notes where the new child ends and has the frame drawn again to that depth. The frame's group is
 * made before the band's, so the redrawn sheet stays behind the title and the children.
 */
#include "components/cards/title_box.h"

#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"
#include "ui/ui.h"

namespace rovido::PRV {

TitleBox::TitleBox(Group& parent, const std::string& title)
    : Group(parent), frame_(Group::add()), band_(Group::add()) {
  const auto& strip = newHitArea(*this, {screen().w, 15_h}).setAnchor(Anchor::top);
  newHitArea(band_, {screen().w, SCALE::MAIN_TRAVEL_TITLE_HEIGHT});
  getFixWidthText(band_, {.text = title,
                          .width = SCALE::THUMB_TRAVEL_WIDTH * 0.9,
                          .fontSize = FONT_SIZE::SCROLL_CONTENT_TRAVEL_TITLE});
  placeBelow(band_, strip);
  stretchFrame();
}

// The first child touches the band and ignores `gap`; later ones keep it, so after a child ending
// at 300 a gap of 20 puts the next at 320. A child that grows later does not push the others down.
void TitleBox::add(DisplayObject& child, double gap) {
  child.moveTo(*this);
  child.place(Anchor::top, {child.x(), childrenBottom_ ? *childrenBottom_ + gap : band_.bottom()});
  childrenBottom_ = child.bottom();
  stretchFrame();
}

void TitleBox::addMoreButton(Action action) {
  newImage(band_, G_IMG_DIR + "common/btn_more_arow_a.png").place(Anchor::right, {screen().w / 2, 0});
  if (action) setAction(band_, std::move(action));
}

// Clears the old sheet and lines first, or they would pile up with each child.
void TitleBox::stretchFrame() {
  const double height = childrenBottom_.value_or(band_.bottom()) + 10_h;
  frame_.removeChildren();
  auto& sheet = frame_.add<Rectangle>(Size{screen().w, height}).place(Anchor::top, {0, 15_h / 2});
  frame_.add<Rectangle>(Size{screen().w, 1}, COLOR::REVIEW_FRAME_STROKE).setTop(sheet.top());
  frame_.add<Rectangle>(Size{screen().w, 1}, COLOR::REVIEW_FRAME_STROKE).setBottom(sheet.bottom());
}

}  // namespace rovido::PRV
