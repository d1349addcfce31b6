/*
 * Adds slides to a carousel, each at first only a place of the right size, and builds a card in it
 * once its record has been fetched. The add functions describe a slide by its size, a request and
 * a builder. addFetchedSlide turns that into a loader for the SlideView: it sends the request, and
 * the reply empties the slide and builds the card. The loaders keep a reference to the services,
 * which must outlive the carousel.
 */
#include "components/cards/card_slides.h"

#include "components/cards/picture_cards.h"
#include "components/cards/review_card.h"
#include "components/cards/stamp_card.h"
#include "components/services.h"

namespace rovido::PRV {
namespace {

// The add functions name these fields as designated initializers, which must follow the order of
// declaration, so a new field goes where that order still holds.
template <class Record>
struct FetchedSlide {
  Size size;
  bool isOutlined = true;  // until the card is there
  std::function<void(Reply<Record>)> fetch;
  std::function<void(Group& slide, const Record&)> build;
  std::optional<int> index;
};

template <class Record>
void addFetchedSlide(SlideView& slides, const FetchedSlide<Record>& what) {
  // Copies the whole description, since the loader may run long after the caller's temporary is
  // gone. The reply can come later still, so showCard has its own copy of build.
  const auto load = [what](Group& slide) {
    const auto showCard = [&slide, build = what.build](const Record& record) {
      slide.removeChildren();
      build(slide, record);
    };
    what.fetch({.owner = slide, .onOk = showCard});
  };
  Group& slide = slides.addSlide(what.size, load, what.index);
  if (what.isOutlined) newOutLineBg(slide, what.size);
}

}  // namespace

SlideView& addCardSlides(TitleBox& box, double height) {
  auto& slides = newSlideView(box, {.size = {screen().w, height}, .gap = 10_h, .is_sequens_load = true});
  box.add(slides);
  return slides;
}

void addReviewSlide(SlideView& slides, Services& app, const Id& id, const CardOptions& options,
                    bool isOutlined) {
  // The record type can't be deduced from a braced list. The size is worked out just as newReview
  // does it from the same options, so the frame and the card match.
  addFetchedSlide<ReviewInfo>(
      slides,
      {.size = options.sizeOr(reviewCardSize()),
       .isOutlined = isOutlined,
       .fetch = [&app, id](auto reply) { app.RVN.getReviewDetail(id, std::move(reply)); },
       .build = [&app, options](Group& slide, auto& review) { newReview(slide, app, review, options); }});
}

void addCourseSlide(SlideView& slides, Services& app, const Id& id, const CardOptions& options) {
  addFetchedSlide<CourseInfo>(
      slides,
      {.size = options.sizeOr(wideCardSize()),
       .fetch = [&app, id](auto reply) { app.RVN.getCourseDetail(id, std::move(reply)); },
       .build = [&app, options](Group& slide, auto& course) { newCourse(slide, app, course, options); }});
}

void addStampSlide(SlideView& slides, Services& app, const Id& id, const CardOptions& options,
                   std::optional<int> index) {
  addFetchedSlide<StampInfo>(
      slides, {.size = options.sizeOr(wideCardSize()),
               .fetch = [&app, id](auto reply) { app.RVN.getStampDetail(id, {}, std::move(reply)); },
               .build = [&app, options](Group& slide, auto& tour) { newStamp(slide, app, tour, options); },
               .index = index});
}

void addLinkSlide(SlideView& slides, Services& app, const Id& id) {
  addFetchedSlide<WeblinkInfo>(
      slides, {.size = wideCardSize(),
               .fetch = [&app, id](auto reply) { app.RVN.getWebLinkDetail(id, std::move(reply)); },
               .build = [&app](Group& slide, auto& link) { newLink(slide, app, link); }});
}

}  // namespace rovido::PRV
