/*
 * Lays out two pages from the listing record in params.data, without a request to the server. Both
 * make their frame first and then get a scrolling list from newPlainList. The option page stacks a
 * row from newOptionRow for each option whose state is set, and the price page places only the
 * title.
 */
#include "scenes/guesthouse/etc_pages.h"

#include "scenes/guesthouse/listing_boxes.h"
#include "ui/list_view.h"

namespace rovido::scenes {
namespace {

// A list that keeps no history of its positions: nothing on it is tapped.
ListView& newPlainList(ScreenFrame& frame, double bottomPadding) {
  ListView& list = getScrollView(frame.body, {.frame = frame.bodyArea(), .bottomPadding = bottomPadding});
  list.stopHistory();
  return list;
}

// The icon, and beside it the name over the note. A block taller than the icon sets the row's height.
Group& newOptionRow(Group& parent, Services& app, const TravelEtcOption& option) {
  Group& row = parent.add();
  Group& block = row.add();
  Text& name = getFixWidthText(block, {.text = optionName(app, option),
                                       .width = 380_h,
                                       .fontSize = 16,
                                       .align = Align::left,
                                       .color = grey(140)});
  name.place(Anchor::topLeft, {0, 0});
  if (!option.notes.empty()) {
    placeBelow(getFixWidthText(block, {.text = option.notes,
                                       .width = 380_h,
                                       .fontSize = 15,
                                       .min_fontSize = 14,
                                       .align = Align::left,
                                       .color = grey(190)})
                   .setLeft(0),
               name, 10_h);
  }
  DisplayObject& icon = newOptionIcon(row, option);
  // With a taller block the row adds 70_h to it, and since the block is centred, 35_h stays free
  // above and below the text.
  const double height = block.height() > icon.height() ? block.height() + 70_h : 220_h;
  // The band runs from x = 0 to the screen's width, so the icon's 30_h counts from the left edge
  // and not from the middle.
  const Rect band = Rect::at({0, 0}, {screen().w, height});
  row.add<Rectangle>(band.size()).setPosition(band.center()).toBack();
  icon.setLeft(30_h).setCenterY(band.center().y);
  block.setLeft(icon.right() + 20_h).setCenterY(band.center().y);
  return row;
}

}  // namespace

void EtcOptionDetail::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("guesthouse_option")});
  ListView& list = newPlainList(frame, 2);
  double bottom = 0;
  for (const TravelEtcOption& option : params.data.options) {
    // A row's top is 2 units under the bottom of the last one shown, so the first starts at 2. A
    // skipped option leaves bottom as it was and makes no gap.
    if (option.state) bottom = newOptionRow(list.content(), app, option).setTop(bottom + 2).bottom();
  }
}

void EtcPriceDetail::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("price_url"), .background = white});
  ListView& list = newPlainList(frame, 0);
  // The width gives up 80_h, so a title standing 40_h from the left keeps the same margin on the
  // right.
  getFixWidthText(list.content(), {.text = params.data.title,
                                   .width = screen().w - 80_h,
                                   .fontSize = FONT_SIZE::SCENE_TITLE,
                                   .align = Align::left,
                                   .color = COLOR::TRAVEL_GENERAL_DETAIL_TITLE})
      .place(Anchor::topLeft, {40_h, 40_h});
}

}  // namespace rovido::scenes
