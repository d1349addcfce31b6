/*
 * Builds two kinds of list row from the same parts: a round picture at the left and a column of
 * texts beside it. Positions count from the middle of a row, so a top of minus half the height
 * centres a picture. The texts are stacked in a group of their own, which is placed after it is
 * filled, because its middle depends on what it holds.
 */
#include "components/cards/place_row.h"

#include "components/cards/card_parts.h"
#include "components/open_item.h"
#include "ui/text_fitting.h"

namespace rovido::PRV {
namespace {

// A missing title or address becomes "-", so the column keeps both its lines.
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

double visitRowHeight() { return 115_h + 2; }

Card& newVisitRow(Group& row, Services& app, const VisitRowOptions& options) {
  auto& band = row.add<Card>(Size{screen().w, 115_h}, options.onTap);
  // The row is 2 units higher than the band, so this comes to -1: the band touches the row's top
  // and the 2 units are left under it.
  band.setY(-visitRowHeight() / 2 + 115_h / 2);
  band.add<Rectangle>(band.size());
  const Rect picture = Rect::at({band.area().left + 30_h, -75_h / 2}, {75_h, 75_h});
  if (options.image_circle_thumbnail.empty()) {
    // A corner radius of half the side turns the square into a disc.
    band.add<Rectangle>(picture.size(), grey(240), 75_h / 2).setPosition(picture.center());
  } else {
    addPicture(band, app, picture,
               {.url_image = options.image_circle_thumbnail, .file_size = Size{95, 95}, .bg_alpha = 1});
  }

  Group& texts = band.add();
  // The return type is written out, since the lambda would otherwise return the text by value.
  const auto line = [&texts](const std::string& text, double fontSize, Color color) -> Text& {
    auto& text_ =
        texts.add<Text>(TextOptions{.text = text, .width = 420_w, .fontSize = fontSize, .color = color});
    text_.setAnchor(Anchor::topLeft);
    return text_;
  };
  const Text& title = line(options.title, 14, COLOR::TITLE_COLOR);
  // Without a second line the title alone is centred beside the picture.
  if (!options.line.empty()) placeBelow(line(options.line, 10, grey(150)), title, 5_h);
  texts.place(Anchor::left, {picture.right + 15_h, 0});
  return band;
}

}  // namespace rovido::PRV
