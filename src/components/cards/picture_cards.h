// The cards of courses, web links and featured collections. A tap opens the item.
#pragma once

#include "api/home.h"
#include "components/cards/card.h"

namespace rovido::PRV {

// How a festival course shows where it stands: by the D-day box alone, or with a fog over its picture and a
// label in the middle.
enum class FestivalLook { dDayBox, fogged };

Card& newCourse(Group& parent, Services& app, const CourseInfo& course, const CardOptions& options = {},
                FestivalLook look = FestivalLook::dDayBox);
Card& newLink(Group& parent, Services& app, const WeblinkInfo& link);
// A collection without a picture lays its contents out in a strip. That card is as high as its texts make it,
// and only the contents take taps.
Card& newFeatured(Group& parent, Services& app, const FeaturedPreview& featured);

}  // namespace rovido::PRV
