/*
 * Shows rooms either as wide cards with the texts beside the photo, or as upright cards in a strip
 * with the texts under it. Two tables turn the codes of a room and its facilities into message
 * keys. The newRoomCard overloads fit the facilities text and choose the spacing, and newWideCard
 * does the rest. A wide card opens a viewer with the room's photos, while the strip has one action
 * for its whole area.
 */
#include "components/cards/room_cards.h"

#include <span>

#include "base/text.h"
#include "components/cards/card_parts.h"
#include "components/services.h"
#include "components/viewers.h"
#include "ui/images.h"
#include "ui/text_fitting.h"

namespace rovido::PRV {
namespace {

struct CodeWord {
  std::string_view code;
  std::string_view key;
};

constexpr CodeWord roomWords[] = {{"single", "Single"}, {"dormitory", "Dormitory"}, {"triple", "Triple"},
                                  {"twin", "Twin"},     {"family", "Family"},       {"floor", "Floor"},
                                  {"double", "Double"}};
constexpr CodeWord facilityWords[] = {{"solo_wash", "Private_Shower"},
                                      {"solo_toilet", "Private_bathroom"},
                                      {"solo_consent", "Private_socket"},
                                      {"locker", "Luggage_storage"},
                                      {"bed", "Bed"},
                                      {"air_condi", "Air_conditioning"}};

constexpr Color facilityColor = grey(144);

// Empty for a code that is not in the table.
std::string wordFor(const Services& app, std::span<const CodeWord> words, std::string_view code) {
  // The projection compares the codes alone: "twin" finds the row whose key is "Twin".
  const auto word = std::ranges::find(words, code, &CodeWord::code);
  return word == words.end() ? "" : app.getMessage(word->key);
}

// Gives an entry for each option, in the record's order, and an empty one for an unknown code.
std::vector<std::string> facilitiesOf(const Services& app, const RoomInfo& room) {
  std::vector<std::string> facilities;
  facilities.reserve(room.option.size());
  for (const std::string& code : room.option) facilities.push_back(wordFor(app, facilityWords, code));
  return facilities;
}

// A room without a photo gets a patch of some colour.
void addPhoto(Card& card, Services& app, const RoomInfo& room, const Rect& place) {
  if (room.image_room.empty()) {
    // Runs anew for each channel, so red, green and blue are drawn separately, and the colour can
    // change from one build of the card to the next.
    const auto channel = [&app] { return app.ui.random(50, 240); };
    card.add<Rectangle>(place.size(), rgb(channel(), channel(), channel()).withAlpha(0.7))
        .setPosition(place.center());
  } else {
    addPicture(card, app, place, {.url_image = room.image_room.front(), .is_icon = true});
  }
}

Text& newName(Card& card, const Services& app, const RoomInfo& room, double width) {
  return getFixWidthText(card, {.text = wordFor(app, roomWords, room.code), .width = width, .fontSize = 16});
}

Text& newPeople(Card& card, const Services& app, const RoomInfo& room, double width, double fontSize) {
  const auto& people = room.num_of_people;
  return getFixWidthText(
      card, {.text = people ? app.translate.getMach("person_1", {people->min, people->max}) : "-",
             .width = width,
             .fontSize = fontSize,
             .color = COLOR::REVIEW_CONTENT});
}

Text& newPrice(Card& card, const Services& app, const RoomInfo& room, double fontSize) {
  // The price is text, and a "~" after the unit marks it as a starting price; an empty one reads
  // "-".
  return getFixWidthText(card,
                         {.text = room.price.empty() ? "-" : room.price + app.getMessage("price_won") + "~",
                          .width = 200_h,
                          .fontSize = fontSize,
                          .color = COLOR::PRIMARY_DEEP});
}

// Where the cards of the two forms differ.
struct WideCardLayout {
  double peopleGap;
  double facilitiesGap;
  // With bottomLeft the price stands on that level, with left its middle lies there.
  Point priceAnchor;  // stands on the level of the photo's bottom edge
};

// On a tall screen the photo leaves less than that of the card.
double textWidth() { return std::min(285_h, 600_w - 305_h); }

Card& newWideCard(Group& parent, Services& app, const RoomInfo& room, Text& facilities,
                  const WideCardLayout& layout) {
  // The action keeps its own copy of the photos, and without any a tap does nothing.
  auto& card = parent.add<Card>(Size{600_w, 220_h}, [&app, photos = room.image_room] {
    if (!photos.empty()) showImageViewer(app, photos);
  });
  newOutLineBg(card, card.size());
  const Rect photo = Rect::at({card.area().left + 30_h, -80_h}, {240_h, 160_h});
  addPhoto(card, app, room, photo);

  const double left = photo.right + 20_h;
  const auto& name = newName(card, app, room, textWidth()).place(Anchor::topLeft, {left, photo.top});
  const auto& people = newPeople(card, app, room, textWidth(), 13)
                           .place(Anchor::topLeft, {left, name.bottom() + layout.peopleGap});
  // The caller made and fitted this text in `parent`. It moves into the card before it is placed,
  // as its position is meant in the card's coordinates.
  facilities.moveTo(card);
  facilities.place(Anchor::topLeft, {left, people.bottom() + layout.facilitiesGap});
  newPrice(card, app, room, 11).place(layout.priceAnchor, {left, photo.bottom});
  return card;
}

}  // namespace

Card& newRoomCard(Group& parent, Services& app, const RoomInfo& room) {
  Text& facilities =
      getFixHeightText(parent, {.text = room.option.empty() ? "-" : join(facilitiesOf(app, room), ", "),
                                .width = textWidth(),
                                .height = 44_h,
                                .fontSize = 10,
                                .align = Align::left,
                                .color = facilityColor});
  return newWideCard(parent, app, room, facilities,
                     {.peopleGap = 5_h, .facilitiesGap = 10_h, .priceAnchor = Anchor::bottomLeft});
}

// Chosen by the static type: a TravelEtcRoom passed as a RoomInfo goes to the other overload,
// which doesn't show `etc`. Here it comes last, after the facilities.
Card& newRoomCard(Group& parent, Services& app, const TravelEtcRoom& room) {
  std::vector<std::string> words = facilitiesOf(app, room);
  if (!room.etc.empty()) words.push_back(room.etc);
  Text& facilities = getFixWidthText(parent, {.text = join(words, ", "),
                                              .width = textWidth(),
                                              .fontSize = 11,
                                              .min_fontSize = 10,
                                              .align = Align::left,
                                              .color = facilityColor});
  return newWideCard(parent, app, room, facilities,
                     {.peopleGap = 2_h, .facilitiesGap = 2_h, .priceAnchor = Anchor::left});
}

RoomStrip::RoomStrip(Group& parent, Services& app, RoomStripOptions options)
    : CardStrip(parent, {.height = 300_h, .gap = 20_h}), app_(app), cardHeight_(options.cardHeight) {
  // The tap belongs to a hit area as large as the strip, as addRoom gives its cards no action.
  setAction(newHitArea(*this, size()), std::move(options.action));
}

void RoomStrip::addRoom(const RoomInfo& room) {
  // A room skipped here leaves no hole in the row, because only addCell moves the next left edge
  // on.
  if (!room.state) return;
  Card& card = addCard({240_h, cardHeight_});
  // Stays a unit inside the frame. The photo's bottom is 0, the middle of the card, so it fills
  // the upper half whatever cardHeight is, and the name starts 20h below that line.
  const Rect inner = card.area().inset(1);
  addPhoto(card, app_, room, {inner.left, inner.top, inner.right, 0});

  const double left = inner.left + 20_h;
  const auto& name = newName(card, app_, room, 200_h).place(Anchor::topLeft, {left, 20_h});
  newPeople(card, app_, room, 200_h, 12).place(Anchor::topLeft, {left, name.bottom() + 5_h});
  newPrice(card, app_, room, 12).place(Anchor::bottomLeft, {left, inner.bottom - 10_h});
}

}  // namespace rovido::PRV
