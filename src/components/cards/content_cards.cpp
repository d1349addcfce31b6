/*
 * Builds the cards of a content in two designs: a picture that fills the card with the texts on
 * it, and a priced card with its texts below the picture. The builders create a ContentCard, which
 * brings the tap, then add the picture, the marks on it and the distance. The card remembers the
 * distance label and the content's position, so that a timer on the label can measure again.
 * followUser has an effect only after addDistance.
 */
#include "components/cards/content_cards.h"

#include "components/cards/card_parts.h"
#include "components/open_item.h"
#include "components/services.h"
#include "managers/location_manager.h"
#include "ui/text_fitting.h"

namespace rovido::PRV {
namespace {

void addTravelChips(Card& card, const std::vector<std::string>& keywords, bool isInStamp) {
  newContentChips(card, keywords, {.limitWidth = card.size().width, .isInStamp = isInStamp})
      .place(Anchor::top, {0, 20_h});
}

// How the goods card and the lodging card differ.
struct PricedLook {
  double titleSize;
  double inset;
  std::string secondLine;
};

// `room` is what the picture leaves of the card. The title and the second line hang from its top,
// one under the other, while the keywords stand 10 units above its bottom.
void addPricedTexts(ContentCard& card, const ContentInfo& content, const PricedLook& look, const Rect& room) {
  const double left = room.left + look.inset;
  auto& title = getFixWidthText(
      card,
      {.text = content.title.empty() ? "점검중" : content.title, .width = 460_w, .fontSize = look.titleSize});
  title.place(Anchor::topLeft, {left, room.top + 15_h});

  getFixWidthText(card, {.text = look.secondLine,
                         .width = 460_w,
                         .fontSize = FONT_SIZE::REVIEW_NICKNAME,
                         .color = COLOR::REVIEW_NICKNAME})
      .place(Anchor::topLeft, {left, title.bottom() + 5_h});

  // The count limit equals the number of keywords, so only the width, 90% of the room, can limit
  // the row.
  getKeyword(card, content.keyword, {.limitCount = content.keyword.size(), .limitWidth = room.width() * 0.9})
      .place(Anchor::bottomLeft, {left, room.bottom - 10});

  card.addDistance(IconStyle::black).place(Anchor::topRight, {room.right - 30_h, title.top()});
}

ContentCard& newPricedCard(Group& parent, Services& app, const ContentInfo& content, const PricedLook& look) {
  // The card is made a unit larger on every side than this rectangle, in which the picture and the
  // texts are measured. The picture ends 254h under its top, which leaves 166h of the 420h for the
  // texts.
  const Rect inner = Rect::around({}, goodsCardSize());
  auto& card = parent.add<ContentCard>(app, content, inner.inset(-1).size());
  newOutLineBg(card, card.size());

  const Rect picture = Rect::at({inner.left + 1, inner.top + 1}, {inner.width() - 2, 254_h - 1});
  addPicture(card, app, picture, {.url_image = pictureOf(app, content), .is_icon = true});
  addPriceBar(card, content.origin_price, picture,
              {.height = picture.height() * 0.32, .inset = 32_w, .fontSize = 22});
  addBadges(card, content, picture);
  addPricedTexts(card, content, look, {inner.left, picture.bottom, inner.right, inner.bottom});
  return card;
}

}  // namespace

ContentCard::ContentCard(Group& parent, Services& app, const ContentInfo& content, Size size)
    : Card(parent, size, [&app, id = content.id] { openContent(app, id); }),
      app_(app),
      place_(content.position) {}

// Stores the label that followUser and awaitFirstPosition work on, so it has to run before them. A
// given `origin` serves this one measurement and isn't kept: after followUser the distance is from
// the user.
DistanceLabel& ContentCard::addDistance(IconStyle style, std::optional<Position> origin) {
  distance_ = getDistance(*this, {.distance = distanceTo(app_, place_, origin), .icon_style = style});
  // The home tab's cards are built before the phone's first position arrives.
  if (!origin && !app_.location.is_gps_first_load()) awaitFirstPosition();
  return *distance_;
}

void ContentCard::followUser() {
  if (distance_) distance_->every(1000ms, [this] { measureFromUser(); });
}

void ContentCard::awaitFirstPosition() {
  awaiting_ = distance_->every(1000ms, [this] {
    // Measures before it checks, so the tick that ends the wait has also refreshed the label.
    measureFromUser();
    if (app_.location.is_gps_first_load()) awaiting_.cancel();
  });
}

void ContentCard::measureFromUser() { distance_->refreshDistance(distanceTo(app_, place_)); }

ContentCard& newTravel(Group& parent, Services& app, const ContentInfo& content, const CardOptions& options) {
  auto& card = parent.add<ContentCard>(app, content, options.sizeOr(travelCardSize()));
  const Rect picture = card.area();
  addPicture(card, app, picture, {.url_image = pictureOf(app, content)});
  addDDayBox(card, content.d_day, picture);
  addBadges(card, content, picture);
  card.addDistance(IconStyle::white, options.target)
      .place(Anchor::bottomRight, {picture.right - 42_h, picture.bottom - 30_h});

  card.add<Text>(TextOptions{.text = content.title,
                             .width = picture.width() * 0.9,
                             .fontSize = FONT_SIZE::SCROLL_CONTENT_TRAVEL,
                             .align = Align::center,
                             .color = COLOR::MAIN_TRAVEL_TITLE})
      .setAnchor(Anchor::bottom);

  // Without a content_id the record's own isInStamp is used at once. With one the flag is asked
  // for and the chips appear with the answer; the callback has its own copy of the keywords, as
  // `content` may be gone by then.
  if (!options.content_id) {
    addTravelChips(card, content.keyword, content.isInStamp);
  } else {
    const auto addChips = [&card, keywords = content.keyword](bool isInStamp) {
      if (!keywords.empty()) addTravelChips(card, keywords, isInStamp);
    };
    app.RVN.isContentInStamp(options.content_id, {.owner = card, .onOk = addChips});
  }
  return card;
}

ContentCard& newGoods(Group& parent, Services& app, const ContentInfo& content) {
  // A lodging shows its address, other goods their subtitle.
  const bool isLodging = content.category_main == ContentInfo::Category::accommodation;
  return newPricedCard(
      parent, app, content,
      {.titleSize = 16, .inset = 32_w, .secondLine = isLodging ? content.addr : content.title_sub});
}

ContentCard& newAccomodation(Group& parent, Services& app, const ContentInfo& content) {
  return newPricedCard(parent, app, content,
                       {.titleSize = FONT_SIZE::REVIEW_TITLE, .inset = 32_h, .secondLine = content.addr});
}

Size travelCardSize() { return {SCALE::THUMB_TRAVEL_WIDTH, SCALE::THUMB_TRAVEL_HEIGHT}; }

Size goodsCardSize() { return {600_w, 420_h}; }

}  // namespace rovido::PRV
