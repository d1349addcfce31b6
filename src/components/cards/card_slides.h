// A carousel of cards in a title box. Each slide fetches its item, once, when it comes near.
#pragma once

#include "components/cards/card.h"
#include "components/cards/title_box.h"
#include "ui/slide_view.h"

namespace rovido::PRV {

// As wide as the screen, and added to the box.
SlideView& addCardSlides(TitleBox& box, double height = SCALE::THUMB_HEIGHT_1);

// Each goes after the last slide, as an empty frame until its card is there. A review that is gone gets none.
void addReviewSlide(SlideView& slides, Services& app, const Id& id, const CardOptions& options = {},
                    bool isOutlined = true);
void addCourseSlide(SlideView& slides, Services& app, const Id& id, const CardOptions& options = {});
void addLinkSlide(SlideView& slides, Services& app, const Id& id);
// With an index it goes there instead.
void addStampSlide(SlideView& slides, Services& app, const Id& id, const CardOptions& options = {},
                   std::optional<int> index = {});

}  // namespace rovido::PRV
