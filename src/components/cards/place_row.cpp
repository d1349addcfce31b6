#include "components/cards/place_row.h"

#include "components/cards/card_parts.h"
#include "components/open_item.h"
#include "ui/text_fitting.h"

namespace rovido::PRV {
namespace {

Text& newLine(Group& parent, const std::string& text, double fontSize, Color color) {
  Text& line = getFixWidthText(
      parent, {.text = text.empty() ? "-" : text, .width = 350_w, .fontSize = fontSize, .color = color});
  line.setAnchor(Anchor::topLeft);
  return line;
}

}  // namespace

Card& newPlaceRow(Group& parent, Services& app, const ContentInfo& place, const PlaceRowOptions& options) {
  auto& row = parent.add<Card>(Size{600_w, 165_h}, [&app, id = place.id] { openContent(app, id); });
  row.add<Rectangle>(row.size());
  const Rect picture = Rect::at({row.area().left + 30_h, -95_h / 2}, {95_h, 95_h});
  addPicture(row, app, picture, {.url_image = place.image_circle_thumbnail, .bg_alpha = 0});

  Group& texts = row.add();
  const Text& title = newLine(texts, place.title, FONT_SIZE::REVIEW_TITLE, COLOR::TITLE_COLOR);
  placeBelow(newLine(texts, place.addr, FONT_SIZE::REVIEW_NICKNAME, COLOR::REVIEW_NICKNAME), title, 5_h);
  texts.place(Anchor::left, {picture.right + 10_h, 0});

  getDistance(row, {.distance = options.distance, .icon_style = IconStyle::black, .useGPS = options.useGPS})
      .setX(row.area().right - 55_h);
  return row;
}

}  // namespace rovido::PRV
