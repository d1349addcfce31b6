/*
 * Lays the route's text out in a scroll view under the title bar, wrapped to the screen's width.
 */
#include "scenes/pages/info_detail.h"

#include "ui/list_view.h"
#include "ui/text_layout.h"

namespace rovido::scenes {

void TextPage::create() {
  auto& frame = newScreenFrame(*this, {.title = params.title, .background = white});
  auto& list =
      getScrollView(frame.body, {.frame = frame.bodyArea(), .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING});
  // Serves as left, right and top inset: at a scale of one, 640 units leave 560 for text.
  const double margin = 40_h;
  myText::newText(list.content(), params.detail,
                  {.width = screen().w - 2 * margin,
                   .lineSpace = 5,
                   .color = COLOR::TRAVEL_GENERAL_DETAIL_OVERVIEW,
                   .size = 14})
      .place(Anchor::topLeft, {margin, margin});
}

}  // namespace rovido::scenes
