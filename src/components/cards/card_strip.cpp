/*
 * Lays cards from left to right in a sideways scrolling list, keeping a running left edge that
 * each new card moves on. addCell is the step that places a card, addCard adds a frame to it, and
 * the addContent pair fills a framed card, at once or when the record arrives.
 */
#include "components/cards/card_strip.h"

#include "components/cards/card_parts.h"
#include "components/open_item.h"
#include "components/services.h"
#include "ui/text_fitting.h"

namespace rovido::PRV {
namespace {

Size contentCardSize() { return {240_h, 270_h}; }

// The picture lies a unit inside the card, so the frame stays visible. A card 270h high leaves 70h
// and a unit for the title. The tap is set here too, so a card that still waits for its content
// opens nothing.
void showContent(Card& card, Services& app, const ContentInfo& content) {
  const Rect area = card.area();
  const Rect picture = Rect::at({area.left + 1, area.top + 1}, {area.width() - 2, 160_h - 1});
  addPicture(card, app, picture, {.url_image = content.image_thumbnail, .is_icon = true});
  getFixHeightText(card, {.text = content.title,
                          .width = area.width() - 40_h,
                          .height = area.height() - picture.height() - 40_h,
                          .fontSize = 13,
                          .align = Align::left})
      .place(Anchor::topLeft, {area.left + 20_h, picture.bottom + 20_h});
  setAction(card, [&app, id = content.id] { openContent(app, id); });
}

}  // namespace

CardStrip::CardStrip(Group& parent, const CardStripOptions& options)
    : ListView(parent, ScrollOptions{.size = {screen().w, options.height},
                                     .orientation = Orientation::horizontal,
                                     .startPadding = 40_h,
                                     .endPadding = 40_h}),
      gap_(options.gap) {}

Card& CardStrip::addCell(Size size) {
  auto& cell = content().add<Card>(size);
  cell.setLeft(nextLeft_).setY(height() / 2);
  // With the default gap, cards 240h wide start at 0, 250h and 500h.
  nextLeft_ = cell.right() + gap_;
  return cell;
}

Card& CardStrip::addCard(Size size) {
  Card& card = addCell(size);
  newOutLineBg(card, size);
  return card;
}

Card& CardStrip::addContent(Services& app, const ContentInfo& content) {
  Card& card = addCard(contentCardSize());
  showContent(card, app, content);
  return card;
}

Card& CardStrip::addContent(Services& app, const Id& id) {
  // The card takes its place before the request goes out, so the row follows the order of the
  // calls and not that of the replies.
  Card& card = addCard(contentCardSize());
  app.RVN.getContentDetail(id, {.owner = card, .onOk = [&card, &app](const ContentInfo& content) {
                                  showContent(card, app, content);
                                }});
  return card;
}

}  // namespace rovido::PRV
