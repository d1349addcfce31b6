/*
 * Builds three list screens from records that arrive in the route's parameters. Each screen passes
 * its records, a card height and a function that fills one row to a shared template, which sets up
 * the title bar and the table. The table calls that function with a row and an index, and the card
 * is made from the record at that index. The lists refer to the vectors in the parameters and do
 * not copy them, so those vectors must keep their size while the screen lives.
 */
#include "scenes/search/prefetched.h"

#include "base/text.h"
#include "components/cards/card_parts.h"
#include "components/cards/content_cards.h"
#include "components/cards/picture_cards.h"
#include "routes/content.h"
#include "routes/lodging.h"
#include "ui/list_view.h"

namespace rovido::scenes {
namespace {

// The frame of all three: a title bar over a list of one row for each record, the card in the row's middle.
// The records are the screen's own, so a card may write into the one it shows.
template <class Record>
void addPrefetchedList(SceneObject& scene, Services& app, std::string_view titleKey,
                       std::vector<Record>& records, double cardHeight,
                       std::function<void(Group& row, Record& record)> card) {
  auto& frame =
      newScreenFrame(scene, {.title = app.getMessage(titleKey), .background = COLOR::BACKGROUND_REVIEW});
  // A row is one gap higher than its card, which leaves half a gap above and below it. The half
  // gap of top padding thus puts the first card a whole gap from the top, the same distance as
  // between two cards.
  TableView& list = getTableView(
      frame.body,
      {.frame = frame.bodyArea(),
       .topPadding = SCALE::SCROLL_CONTENT_GAP / 2,
       .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING},
      [&records, card = std::move(card)](Group& row, size_t index) { card(row, records.at(index)); });
  // One row for each record keeps every index valid for records.at(); an empty vector gives an
  // empty list.
  for (size_t i = 0; i < records.size(); ++i) list.rows.insertRow(cardHeight + SCALE::SCROLL_CONTENT_GAP);
}

// A content's picture with its title over it. The picture chosen becomes the record's main thumbnail, which
// the detail opened from the card then shows.
void newPictureCard(Group& row, Services& app, ContentInfo& content) {
  auto& card = row.add<PRV::ContentCard>(app, content, Size{600_w, 260_h});
  const Rect picture = card.area();
  // The first drawing writes the picture chosen into the record: a row drawn again still knows a photo.
  const bool fromPhotos = isBlank(content.image_thumbnail) && !content.image_general.empty() &&
                          (isBlank(content.image_main_thumbnail) ||
                           content.image_main_thumbnail == content.image_general.front());
  // Must come after fromPhotos is worked out, which reads the value that this line replaces.
  content.image_main_thumbnail = PRV::pictureOf(app, content);
  std::optional<Size> stored;
  // The stored size is given only for pictures that are not taken from the photos; for a photo it
  // stays empty.
  if (!fromPhotos) stored = Size{SCALE::THUMB_TRAVEL_FILE_WIDTH, SCALE::THUMB_TRAVEL_FILE_HEIGHT};
  PRV::addPicture(card, app, picture, {.url_image = content.image_main_thumbnail, .file_size = stored});

  if (!content.image_toon.empty()) {
    newImage(card, app.ui.IMG_DIR + "course_detail/label_phototoon_2.png")
        .place(Anchor::topLeft, {picture.left, picture.top});
  }
  getDistance(card, {.distance = content.distance, .icon_style = IconStyle::white})
      .place(Anchor::bottomRight, {picture.right - 42_h, picture.bottom - 30_h});

  auto& title = card.add<Text>(TextOptions{.text = content.title,
                                           .width = SCALE::THUMB_TRAVEL_WIDTH * 0.9,
                                           .fontSize = FONT_SIZE::SCROLL_CONTENT_TRAVEL,
                                           .align = Align::center,
                                           .color = COLOR::MAIN_TRAVEL_TITLE});
  title.place(Anchor::top, {0, picture.top + 90_h});
  // Hung from the title's bottom edge, so a title that wraps pushes the keywords down.
  if (!content.keyword.empty()) {
    getKeyword(card, content.keyword).place(Anchor::top, {0, title.bottom() + 20_h});
  }
  // Copies the record, and does so after the main thumbnail has been set above; a copy taken
  // earlier would reach the detail without it.
  setAction(card, [&app, content] { app.go(routes::ContentDetail{.info = content}); });
}

// Keeps a line of text in place of an empty one, as the texts below are placed from its bottom
// edge.
std::string orDash(const std::string& text) { return text.empty() ? "-" : text; }

// A listing's first photo, or a block of a colour drawn anew each time, over its name and address.
void newListingCard(Group& row, Services& app, const TravelEtcInfo& etc) {
  const Rect inner = Rect::around({}, {600_w, 430_h});
  auto& card = row.add<PRV::Card>(inner.inset(-1).size(), [&app, etc] {
    app.go(routes::EtcDetail{.id = etc.id, .title = etc.title, .addr = etc.addr, .travel_etc_info = etc});
  });
  // As high as the whole row, 430_h and the gap, so the background also fills the space between
  // two cards.
  card.add<Rectangle>(Size{600_w, 430_h + SCALE::SCROLL_CONTENT_GAP}, COLOR::BACKGROUND);
  PRV::newOutLineBg(card, card.size());

  // Stays 1 inside the outline at the top and sides. It starts 1 lower and is 1 shorter than
  // 254_h, so its bottom edge lies exactly 254_h below the top of the inner area.
  const Rect picture = Rect::at({inner.left + 1, inner.top + 1}, {inner.width() - 2, 254_h - 1});
  if (const std::string url = etc.thumbnail(); !url.empty()) {
    PRV::addPicture(card, app, picture, {.url_image = url, .is_icon = true});
  } else {
    // Each channel is drawn by itself, between about 0.2 (50 / 255) and 0.94 (240 / 255), which
    // keeps the block away from pure black and pure white.
    const auto channel = [&app] { return app.ui.random(50, 240) / 255.0; };
    const Color colour{channel(), channel(), channel()};
    card.add<Rectangle>(Size{inner.width(), 254_h}, colour).place(Anchor::top, {0, picture.top});
  }

  const double left = inner.left + 32_h;
  auto& title = getFixWidthText(
      card,
      {.text = orDash(etc.title), .width = 400_h, .fontSize = FONT_SIZE::REVIEW_TITLE, .align = Align::left});
  title.place(Anchor::topLeft, {left, picture.bottom + 28_h});
  auto& addr = getFixWidthText(card, {.text = orDash(etc.addr),
                                      .width = 400_h,
                                      .fontSize = FONT_SIZE::REVIEW_NICKNAME,
                                      .align = Align::left,
                                      .color = COLOR::REVIEW_NICKNAME});
  addr.place(Anchor::topLeft, {left, title.bottom() + 5_h});
  if (!etc.keyword.empty()) {
    // The count limit is the keyword's own size and so cuts nothing; the width limit is the one
    // that counts.
    getKeyword(card, etc.keyword, {.limitCount = etc.keyword.size(), .limitWidth = inner.width() * 0.9})
        .place(Anchor::topLeft, {left, addr.bottom() + 7_h});
  }
  getDistance(card, {.distance = etc.distance, .icon_style = IconStyle::black})
      .place(Anchor::topRight, {inner.right - 30_h, title.top()});
}

}  // namespace

void SearchCourse::create() {
  // The record type has to be named, since it cannot be deduced from a lambda passed as a
  // std::function.
  addPrefetchedList<CourseInfo>(*this, app, "title_course", params.course_info, SCALE::THUMB_HEIGHT_1,
                                [this](Group& row, const CourseInfo& course) {
                                  PRV::newCourse(row, app, course, {}, PRV::FestivalLook::fogged);
                                });
}

void SearchTravel::create() {
  // The only list whose function takes its record as non-const: the picture card writes the main
  // thumbnail into params.travel_info.
  addPrefetchedList<ContentInfo>(
      *this, app, "travel", params.travel_info, 260_h,
      [this](Group& row, ContentInfo& content) { newPictureCard(row, app, content); });
}

void SearchEtc::create() {
  addPrefetchedList<TravelEtcInfo>(
      *this, app, "guesthouse", params.etc_info, 430_h,
      [this](Group& row, const TravelEtcInfo& etc) { newListingCard(row, app, etc); });
}

}  // namespace rovido::scenes
