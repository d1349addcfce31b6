/*
 * Shows a content's title, its overview and its origin, one under the other in a scroll view. Each
 * text is built first and then handed to a local function that places it below the one before, so
 * the order of the calls is the order on the screen.
 */
#include "scenes/content/overview.h"

#include "ui/list_view.h"
#include "ui/text_layout.h"

namespace rovido::scenes {

void Overview::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("detail_info"), .background = white});
  Group& page =
      getScrollView(frame.body, {.frame = frame.bodyArea(), .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING})
          .content();

  const ContentInfo& content = params.data;
  const double margin = 40_h, width = screen().w - 2 * margin;
  double y = 0;
  // `y` is the bottom of the last text, and the margin goes above each one, the first included. A
  // title 60h tall runs from 40h to 100h, and the overview then starts at 140h.
  const auto append = [&](DisplayObject& text) {
    y = text.place(Anchor::topLeft, {margin, y + margin}).bottom();
  };
  append(getFixWidthText(page, {.text = content.title,
                                .width = width,
                                .fontSize = FONT_SIZE::SCENE_TITLE,
                                .color = COLOR::TRAVEL_GENERAL_DETAIL_TITLE}));
  append(myText::newText(page, content.overview,
                         {.width = width,
                          .lineSpace = 5,
                          .color = COLOR::TRAVEL_GENERAL_DETAIL_OVERVIEW,
                          .size = FONT_SIZE::TRAVEL_GENERAL_DETAIL_OVERVIEW}));
  append(getFixWidthText(page, {.text = content.origin,
                                .width = width,
                                .fontSize = FONT_SIZE::TRAVEL_GENERAL_ORIGIN,
                                .color = COLOR::TRAVEL_GENERAL_ORIGIN}));
}

}  // namespace rovido::scenes
