/*
 * Makes the card's container and the size and frame that cards share.
 */
#include "components/cards/card.h"

#include "ui/style.h"
#include "ui/touch_manager.h"

namespace rovido::PRV {

Card::Card(Group& parent, Size size, Action action) : Container(parent, size) {
  // With an empty action the card gets no tap handler here.
  if (action) setAction(*this, std::move(action));
}

Size wideCardSize() { return {SCALE::THUMB_WIDTH_1, SCALE::THUMB_HEIGHT_1}; }

Group& newOutLineBg(Group& parent, Size size) {
  Group& frame = parent.add();
  frame.add<Rectangle>(size).setStroke(COLOR::REVIEW_FRAME_STROKE);
  return frame;
}

}  // namespace rovido::PRV
