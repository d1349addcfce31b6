// A carousel of the stamp tours, and then the courses, that stop at the content.
#include "components/cards/card_slides.h"
#include "scenes/content/detail/sections.h"

namespace rovido {

void addRelated(ContentPage& page) {
  const ContentInfo& info = page.info;
  if (info.count_stamp <= 0 && info.count_relation_course <= 0) return;

  const PRV::CardOptions card{.width = 580_w, .height = 320_h};
  auto& box = PRV::newTitleBox(page.content(), page.app.getMessage("relation_course"));
  SlideView& slides = PRV::addCardSlides(box, *card.height);
  // The tours go in ahead of the courses afterwards, so that the first few of both kinds load at once.
  if (info.count_relation_course > 0) {
    for (const Id& id : info.relation_course_ids) PRV::addCourseSlide(slides, page.app, id, card);
  }
  if (info.count_stamp > 0) {
    int index = 0;
    for (const Id& id : info.relation_stamp_ids) PRV::addStampSlide(slides, page.app, id, card, ++index);
  }
  page.append(box, 5_h);
  page.relatedIsLast = true;
}

}  // namespace rovido
