// A carousel of the content's reviews.
#include "components/cards/card_slides.h"
#include "routes/content.h"
#include "scenes/content/detail/sections.h"

namespace rovido {

void addReviews(ContentPage& page) {
  constexpr int mostWithoutList = 5;
  // Leaves before the title box is made, so a content without reviews adds no empty carousel.
  if (page.info.count_review <= 0) return;

  auto& box = PRV::newTitleBox(page.content(), page.app.getMessage("what_here"));
  SlideView& slides = PRV::addCardSlides(box);
  for (const Id& id : page.info.reviews) {
    PRV::addReviewSlide(slides, page.app, id, {.width = 580_w, .height = 420_h});
  }
  // The record's count decides, not the number of ids in the list: 5 reviews get no button, 6 do.
  if (page.info.count_review > mostWithoutList) {
    box.addMoreButton([&page] { page.app.go(routes::ContentReview{.info = page.info}); });
  }
  page.append(box, 5_h);
}

}  // namespace rovido
