/*
 * Chooses pictures for contents and courses and lays the pieces of a card over them. The picture
 * choice falls through a chain of sources, shared by both record types through templates. The
 * drawing functions add their shapes straight to `parent` and place them by the edges of the
 * `picture` rectangle, so that rectangle must be in the parent's coordinates.
 */
#include "components/cards/card_parts.h"

#include "base/address.h"
#include "base/text.h"
#include "components/services.h"
#include "managers/location_manager.h"
#include "ui/format.h"
#include "ui/images.h"
#include "ui/text_fitting.h"

namespace rovido::PRV {
namespace {

template <class Record>
std::string thumbnailOrPhoto(const Record& record) {
  // A thumbnail of nothing but white space counts as missing. The list of photos is tested before
  // front(), which an empty list does not allow.
  if (!isBlank(record.image_thumbnail)) return record.image_thumbnail;
  return record.image_general.empty() ? "" : record.image_general.front();
}

std::string noImagePicture(const Services& app) {
  return addressOn(app.settings.resourceHost, "/operation/default/img_search_travel_none.png");
}

template <class Record>
std::string bestPicture(const Services& app, const Record& record) {
  if (!isBlank(record.image_main_thumbnail)) return record.image_main_thumbnail;
  // An empty result means neither a thumbnail nor a usable first photo, and leads to the no-image
  // picture.
  if (std::string url = thumbnailOrPhoto(record); !url.empty()) return url;
  return noImagePicture(app);
}

}  // namespace

std::string pictureOf(const Services& app, const ContentInfo& content) { return bestPicture(app, content); }

std::string pictureOf(const Services& app, const CourseInfo& course) { return bestPicture(app, course); }

std::string thumbnailOf(const ContentInfo& content) { return thumbnailOrPhoto(content); }

std::string thumbnailOf(const Services& app, const CourseInfo& course) {
  std::string url = thumbnailOrPhoto(course);
  return url.empty() ? noImagePicture(app) : url;
}

WebImage& addPicture(Group& parent, Services& app, const Rect& place, WebImageOptions options) {
  // The size and is_justView are set here over whatever the caller put in the options; the other
  // options pass through.
  options.size = place.size();
  options.is_justView = true;
  WebImage& picture = newWebImage(parent, app, std::move(options));
  picture.setPosition(place.center());
  return picture;
}

void addBadges(Group& parent, const ContentInfo& content, const Rect& picture) {
  double left = picture.left;
  const auto addBadge = [&](const char* path) {
    // `left` moves to the right edge of the badge just placed, so a second badge stands beside the
    // first. Without the first, the second takes the corner itself.
    left = newImage(parent, G_IMG_DIR + path).place(Anchor::topLeft, {left, picture.top}).right();
  };
  if (!content.image_toon.empty()) addBadge("common/icon_toon.png");
  if (!content.image_360.empty()) addBadge("common/icon_360.png");
}

void addDDayBox(Group& parent, const std::optional<DDay>& dates, const Rect& picture) {
  if (!dates || dates->progress == DDay::Progress::ing) return;
  auto& box = parent.add<Rectangle>(Size{106_h, 64_h}, black.withAlpha(0.5));
  box.place(Anchor::top, {picture.center().x, picture.top});

  const bool isAhead = dates->progress == DDay::Progress::before;
  // A d_day of 3 gives "D-3" before the start. Both other states that get this far, `ended` and
  // `other`, give "End".
  const std::string text = isAhead ? "D-" + std::to_string(dates->d_day) : "End";
  getFixWidthText(parent, {.text = text, .width = box.width(), .fontSize = 14, .color = white})
      .setPosition(box.bounds().center());
}

std::optional<std::string> fogPicture(DDay::Progress progress) {
  switch (progress) {
    case DDay::Progress::before: return "common/img_fog_before.png";
    case DDay::Progress::ended: return "common/img_fog_end.png";
    case DDay::Progress::ing:
    case DDay::Progress::other: return std::nullopt;
  }
  // Reached only by a value outside the enumerators; the switch itself handles each named one.
  return std::nullopt;
}

void addFestivalState(Group& parent, const std::optional<DDay>& dates, const Rect& picture) {
  if (!dates || dates->progress == DDay::Progress::ing) return;
  // The state `other` has no fog, but still gets the box and the label. The fog is added first, so
  // that those two lie over it.
  if (const auto fog = fogPicture(dates->progress)) {
    Image& picture_fog = newImage(parent, G_IMG_DIR + *fog, picture.center());
    picture_fog.setSize(picture.size());
  }
  addDDayBox(parent, dates, picture);

  const bool isAhead = dates->progress == DDay::Progress::before;
  auto& label =
      getFixWidthText(parent, {.text = Ui::of(parent).getMessage(isAhead ? "festival_wait" : "festival_end"),
                               .width = picture.width() * 0.9,
                               .fontSize = 18,
                               .color = white});
  label.setPosition(picture.center());
  // The line is 2 high and placed by its centre, so 1 below the label's bottom makes it touch the
  // text. Its width is read from the finished label, which may be narrower than the 0.9 of the
  // picture allowed to it.
  parent.add<Rectangle>(Size{label.width(), 2}, white).setPosition({label.centerX(), label.bottom() + 1});
}

void addPriceBar(Group& parent, double price, const Rect& picture, const PriceBarOptions& options) {
  auto& bar = parent.add<Rectangle>(Size{picture.width(), options.height}, black.withAlpha(0.35));
  bar.place(Anchor::bottomLeft, {picture.left, picture.bottom});
  // The inset is taken off twice, for left and right: a bar 300 wide with an inset of 10 leaves
  // 280 for the price, starting 10 from the left edge.
  getFixWidthText(parent, {.text = convertPrice(Ui::of(parent).translate, price),
                           .width = bar.width() - 2 * options.inset,
                           .fontSize = options.fontSize,
                           .align = Align::left,
                           .color = white})
      .place(Anchor::left, {bar.left() + options.inset, bar.centerY()});
}

// The keywords come by value, so putting the stamp-tour chip in front does not change the caller's
// list.
Group& newContentChips(Group& parent, std::vector<std::string> keywords, const KeywordOptions& options) {
  if (options.isInStamp) keywords.insert(keywords.begin(), Ui::of(parent).getMessage("keyword_stamp_tour"));
  return getKeyword(parent, keywords, options);
}

std::optional<double> distanceTo(const Services& app, std::optional<Position> place,
                                 std::optional<Position> origin) {
  // With the GPS off the label says so, and needs no origin.
  const bool awaitsPosition = !origin && app.location.gpsState() && !app.location.knownPosition();
  // No distance is given without a place, or while the GPS is on, no position is known and no
  // origin was passed. A given origin takes precedence over the user's position, so it works
  // before that is known.
  if (!place || awaitsPosition) return std::nullopt;
  return getDistanceBetween(origin.value_or(app.location.position()), *place);
}

}  // namespace rovido::PRV
