/*
 * Shows the latest reviews as a carousel in a titled box, whose more button loads a longer list
 * and opens the feed with it. ReviewCarousel fetches its own reviews and can be refreshed in
 * place, both when the box is made and later through the action stored in app.published.
 */
#include "components/cards/review_card.h"
#include "components/cards/title_box.h"
#include "components/services.h"
#include "managers/published.h"
#include "routes/home.h"
#include "scenes/home/sections.h"
#include "ui/images.h"
#include "ui/slide_view.h"

namespace rovido::home {
namespace {

constexpr int reviewsInBox = 5;
constexpr int reviewsInFeed = 15;

class ReviewCarousel final : public Group {
 public:
  ReviewCarousel(Group& parent, Services& app)
      : Group(parent), app_(app), size_{screen().w, SCALE::THUMB_HEIGHT_1} {
    newHitArea(*this, size_);
  }

  void refresh() {
    app_.RVN.getFeed(
        {}, reviewsInBox,
        {.owner = *this, .onOk = [this](const std::vector<ReviewInfo>& reviews) { show(reviews); }});
  }

 private:
  // The new carousel fades in over the old one.
  void show(const std::vector<ReviewInfo>& reviews) {
    SlideView& slides = newSlideView(*this, {.size = size_, .gap = 10_h, .is_sequens_load = true});
    for (const ReviewInfo& review : reviews) {
      slides.addSlide(PRV::reviewCardSize(),
                      [this, review](Group& slide) { PRV::newReview(slide, app_, review); });
    }
    // At most two carousels exist at a time. If A is fading out under B when C arrives, A is
    // removed at once, B becomes the old one and C fades in.
    if (old_slide_view_) old_slide_view_->remove();
    old_slide_view_ = std::exchange(slide_view_, slides);
    // The fade captures its own copy of the weak pointer, so it removes the carousel it replaced
    // even if the member has changed since. On the first load, or when that carousel is already
    // gone, the pointer is empty and nothing happens.
    slides.setAlpha(0).transitionTo({.alpha = 1, .time = 100ms, .onComplete = [old = old_slide_view_] {
                                       if (old) old->remove();
                                     }});
  }

  Services& app_;
  Size size_;
  Weak<SlideView> slide_view_, old_slide_view_;
};

// The feed opens only once its first reviews are here. On failure the user simply stays on the
// home screen.
void openFeed(const Group& owner, Services& app) {
  app.RVN.getFeed({}, reviewsInFeed,
                  {.owner = owner,
                   .hold = app.LoadingLayer.hold(),
                   .onOk = [&app](const std::vector<ReviewInfo>& reviews) { app.go(routes::Feed{reviews}); },
                   .onErr = ignoreFailure});
}

}  // namespace

Group& addRealtimeReviews(Group& parent, Services& app) {
  auto& box = PRV::newTitleBox(parent, app.getMessage("realtime_review"));
  box.addMoreButton([&box, &app] { openFeed(box, app); });
  auto& carousel = parent.add<ReviewCarousel>(app);
  box.add(carousel);
  carousel.refresh();
  // Tied to the carousel as its owner, and set anew each time the section is built, so the stored
  // action refers to the current one.
  app.published.refreshRealtimeReview = {carousel, [&carousel] { carousel.refresh(); }};
  return box;
}

}  // namespace rovido::home
