/*
 * Turns a listing record into the header, information and description boxes of its page, and an
 * option into an icon, a name or a tile. The box builders add a group to the parent, lay out its
 * content around x = 0 at the middle of the screen, and return the group for the caller to
 * position. Where the height depends on the text, the content comes first and addBand draws the
 * background behind it afterwards. Missing text becomes a dash, or an empty strip when the
 * information box has nothing to say. No state is kept between calls.
 */
#include "scenes/guesthouse/listing_boxes.h"

#include "components/services.h"
#include "ui/images.h"
#include "ui/labels.h"
#include "ui/text_fitting.h"
#include "ui/text_layout.h"

namespace rovido {
namespace {

// The margin between a band's edges and its content. This and left() are functions, so they are
// worked out at each call and not once at program start.
double inset() { return 40_h; }
// The left edge of the screen in a box whose x = 0 is the screen's middle: on a screen 600 wide it
// is -300.
double left() { return -screen().w / 2; }

constexpr Color chipInk = rgb(249, 94, 72);
constexpr Color chipLine = rgb(251, 175, 161);
constexpr Color chipFill = rgb(253, 205, 199);

myText::Lines& newInfoText(Group& parent, std::string_view text, double width) {
  return myText::newText(parent, text,
                         {.width = width,
                          .color = COLOR::TRAVEL_DETAIL_INFO_CONTENT,
                          .size = FONT_SIZE::TRAVEL_DETAIL_INFO_CONTENT});
}

// The row's icon stands in a box as high as a line of its text, at the box's top-left corner.
Group& newIconBox(Group& row, const std::string& icon) {
  Group& box = row.add();
  const Image& picture = newImage(box, G_IMG_DIR + icon);
  const Font font{.size = FONT_SIZE::TRAVEL_DETAIL_INFO_CONTENT};
  // The transparent rectangle gives the box the height of a text line even when the picture is
  // lower. Rows place their text or chips by the box's top or centre, so without it they would
  // line up with the picture alone.
  box.add<Rectangle>(Size{picture.width(), font.lineHeight()}, transparent);
  box.place(Anchor::topLeft, {0, 0});
  return box;
}

Group& newTextRow(Group& parent, const std::string& icon, const std::string& text) {
  Group& row = parent.add();
  const Group& box = newIconBox(row, icon);
  // The 100_h is made up of an inset of 40_h on each side of the screen and the 20_h between icon
  // and text. What remains after the icon's width is where the text may wrap.
  newInfoText(row, text, screen().w - 100_h - box.width())
      .place(Anchor::topLeft, {box.right() + 20_h, box.top()});
  return row;
}

// A label on a pale red chip, then the time.
Group& newTimeChip(Group& parent, const std::string& label, const std::string& time) {
  Group& chip = parent.add();
  Text& word = chip.add<Text>(TextOptions{.text = label, .fontSize = 13, .color = chipInk});
  // The ground needs the word's width, so it is made second and then sent behind. The extra 8_h
  // leaves 4_h on either side of the word.
  auto& ground = chip.add<Rectangle>(Size{word.width() + 8_h, 30_h}, chipFill, 2);
  ground.setStroke(chipLine).toBack();
  word.setCenter(ground.bounds().center());
  getFixWidthText(chip, {.text = time,
                         .width = 145_h,
                         .fontSize = 13,
                         .align = Align::left,
                         .color = COLOR::TRAVEL_DETAIL_INFO_CONTENT})
      .place(Anchor::left, {ground.right() + 10_h, ground.centerY()});
  return chip;
}

// The check-out chip goes under the check-in chip when the two do not fit on one line.
Group& newTimeRow(Group& parent, Services& app, const std::string& checkin, const std::string& checkout) {
  Group& row = parent.add();
  const Group& box = newIconBox(row, "travel_detail/icon_time.png");
  Group& in = newTimeChip(row, app.getMessage("room_check_in"), checkin);
  in.setLeft(box.right() + 20_h).setCenterY(box.centerY());
  Group& out = newTimeChip(row, app.getMessage("room_check_out"), checkout);
  out.setLeft(in.right() + 20_h).setCenterY(box.centerY());
  // The row will stand 40_h from the screen's left edge, so a length of up to screen().w - 60_h
  // leaves at least 20_h free on the right. A wrapped chip makes the row taller, and
  // newListingInfo takes that into account because it measures the content after stacking.
  if (out.right() - box.left() > screen().w - 60_h) out.setLeft(in.left()).setTop(in.bottom() + 10_h);
  return row;
}

}  // namespace

// Only the size and style are settled here. The caller places the title and then measures from it
// to stand the text below.
Text& newSectionTitle(Group& parent, const std::string& text) {
  return getFixWidthText(parent, {.text = text,
                                  .width = screen().w - 2 * inset(),
                                  .fontSize = FONT_SIZE::TRAVEL_DETAIL_INFO_TITLE,
                                  .align = Align::left,
                                  .color = COLOR::TRAVEL_DETAIL_INFO_TITLE});
}

Rectangle& addBand(Group& box, double height) {
  auto& band = box.add<Rectangle>(Size{screen().w, height});
  band.setStroke(COLOR::REVIEW_FRAME_STROKE).place(Anchor::top, {0, 0});
  // Going to the back lets a caller add the band last, once the content has given its height.
  band.toBack();
  return band;
}

Group& newEmptyStrip(Group& parent) {
  Group& strip = parent.add();
  // The rectangle gives the strip real bounds, one unit high with the top at the origin, so it can
  // be stacked like a full box.
  strip.add<Rectangle>(Size{screen().w, 1}, transparent).place(Anchor::top, {0, 0});
  return strip;
}

Group& newListingHeader(Group& parent, const TravelEtcInfo& info) {
  Group& header = parent.add();
  // This band has a fixed height, so it can come first. The keywords below are placed from its
  // bottom edge and stay there however tall the title and address turn out.
  const Rectangle& band = addBand(header, 385_h);
  const double width = screen().w * 0.85;
  Text& title = getFixWidthText(header, {.text = info.title,
                                         .width = width,
                                         .font = FONT::BOLD,
                                         .fontSize = FONT_SIZE::TITLE_TRAVEL_DETAIL,
                                         .min_fontSize = 24,
                                         .color = COLOR::TITLE_COURSE_DETAIL});
  title.setTop(90_h);
  Text& addr = getFixWidthText(header, {.text = info.addr.empty() ? "-" : info.addr,
                                        .width = width,
                                        .fontSize = FONT_SIZE::TITLE_SUB_TRAVEL_DETAIL,
                                        .color = COLOR::TITLE_SUB_COURSE_DETAIL});
  placeBelow(addr, title, 25_h);
  if (!info.keyword.empty()) {
    getKeyword(
        header, info.keyword,
        {.size = FONT_SIZE::KEYWORD_BIG, .limitCount = info.keyword.size(), .limitWidth = screen().w * 0.9})
        .setCenterX(0)
        .setBottom(band.bottom() - 55_h);
  }
  return header;
}

Group& newListingInfo(Group& parent, Services& app, const TravelEtcInfo& info) {
  // The times count only as a pair, which is also what makes reading both of them below valid. A
  // record with a check-in time alone, and neither address nor number, ends as the empty strip.
  const bool hasTimes = info.time_checkin && info.time_checkout;
  if (info.addr.empty() && info.booking_tel.empty() && !hasTimes) return newEmptyStrip(parent);

  Group& box = parent.add();
  // The rows have a group of their own so that they can be measured and centred in the band as one
  // block.
  Group& content = box.add();
  double top =
      newSectionTitle(content, app.getMessage("general_info")).place(Anchor::topLeft, {0, 0}).bottom();
  double gap = 25_h;
  // Puts a row under the previous one and moves top to its bottom. The first row stands 25_h under
  // the title and later ones 15_h apart, whichever rows are present: without an address, the
  // booking number gets the 25_h.
  const auto stack = [&top, &gap](DisplayObject& row) {
    top = row.setTop(top + gap).bottom();
    gap = 15_h;
  };
  if (!info.addr.empty()) stack(newTextRow(content, "travel_detail/icon_addr.png", info.addr).setLeft(0));
  if (!info.booking_tel.empty()) {
    stack(newTextRow(content, "travel_detail/icon_tel.png", info.booking_tel).setLeft(0));
  }
  if (hasTimes) stack(newTimeRow(content, app, *info.time_checkin, *info.time_checkout).setLeft(0));

  // Centring the content in a band 80_h higher leaves 40_h above and below, equal to the inset at
  // the left.
  const Rectangle& band = addBand(box, content.height() + 80_h);
  content.setLeft(band.left() + inset()).setCenterY(band.centerY());
  return box;
}

Group& newListingDescription(Group& parent, Services& app, const TravelEtcInfo& info) {
  Group& box = parent.add();
  const DisplayObject& title = newSectionTitle(box, app.getMessage("guesthouse_description"))
                                   .place(Anchor::topLeft, {left() + inset(), inset()});
  const auto& text =
      newInfoText(box, info.word_welcome.empty() ? "-" : info.word_welcome, screen().w - 2 * inset())
          .place(Anchor::topLeft, {left() + inset(), title.centerY() + 35_h});
  // The box's origin is its top edge, so the text's bottom is already the height used so far, and
  // one more inset closes the box.
  addBand(box, text.bottom() + inset());
  return box;
}

std::string optionName(const Services& app, const TravelEtcOption& option) {
  const auto key = etcOptionKey(option.code);
  // An unknown code has no key, so no message is looked up for it.
  return key ? app.getMessage(*key) : "";
}

DisplayObject& newOptionIcon(Group& parent, const TravelEtcOption& option) {
  if (const auto icon = etcOptionIcon(option.code)) return newImage(parent, G_IMG_DIR + *icon);
  // The blank keeps its place in the layout, because rows and tiles position the name from the
  // icon's edges and centre.
  return parent.add<Rectangle>(Size{110_h, 110_h}, transparent);
}

void fillOptionTile(Group& tile, Services& app, const TravelEtcOption& option) {
  Group& inner = tile.add();
  DisplayObject& icon = newOptionIcon(inner, option);
  Text& name = getFixWidthText(
      inner,
      {.text = optionName(app, option), .width = 150_h, .fontSize = 14, .color = COLOR::REVIEW_CONTENT});
  placeBelow(name, icon, 25_h).setCenterX(icon.centerX());
  // Icon and name are centred together on the tile's origin, so a name that takes more lines moves
  // the icon up instead of only growing downwards.
  inner.setCenter({0, 0});
}

}  // namespace rovido
