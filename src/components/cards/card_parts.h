// The pieces that cards share with each other and with the detail screens. `picture` is where the picture
// that a piece lies on stands in `parent`.
#pragma once

#include "api/course.h"
#include "components/web_image.h"
#include "ui/labels.h"

namespace rovido::PRV {

// The main thumbnail, else the thumbnail, else the first photo, else the server's no-image picture.
std::string pictureOf(const Services& app, const ContentInfo& content);
std::string pictureOf(const Services& app, const CourseInfo& course);
// The thumbnail, else the first photo; empty when there is neither.
std::string thumbnailOf(const ContentInfo& content);
// The same, else the server's no-image picture: a course's white titles wait for a picture to stand on.
std::string thumbnailOf(const Services& app, const CourseInfo& course);

// A web image that fills `place` and loads at once.
WebImage& addPicture(Group& parent, Services& app, const Rect& place, WebImageOptions options);

// The photo-comic and 360-degree icons, in the top-left corner.
void addBadges(Group& parent, const ContentInfo& content, const Rect& picture);
// "D-3" or "End" at the top; nothing while a festival runs, or for what has no dates.
void addDDayBox(Group& parent, const std::optional<DDay>& dates, const Rect& picture);
// The fog that the app has for a festival's progress, under G_IMG_DIR; none for one it has no picture of.
std::optional<std::string> fogPicture(DDay::Progress progress);
// Over the whole picture, while a festival is yet to come or over: its fog, the D-day box, and a label with a
// line under it. Nothing while it runs, or for what has no dates.
void addFestivalState(Group& parent, const std::optional<DDay>& dates, const Rect& picture);

struct PriceBarOptions {
  double height;
  double inset;  // of the price, on both sides
  double fontSize;
};
// Along the bottom edge.
void addPriceBar(Group& parent, double price, const Rect& picture, const PriceBarOptions& options);

// The keywords' chips, led by the blue stamp-tour chip when `options.isInStamp`.
Group& newContentChips(Group& parent, std::vector<std::string> keywords, const KeywordOptions& options);

// Kilometres from the user, or from `origin`; none while either end has no position.
std::optional<double> distanceTo(const Services& app, std::optional<Position> place,
                                 std::optional<Position> origin = {});

}  // namespace rovido::PRV
