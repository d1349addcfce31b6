/*
 * Shows a content's reviews in a paged list, which create() only sets up; the first page is
 * requested when the screen is first shown.
 */
#include "scenes/content/review_list.h"

#include "components/cards/review_card.h"

namespace rovido::scenes {

void ReviewList::create() {
  auto& frame = newScreenFrame(*this, {.title = params.info.title, .wrapsTitle = true});
  const auto fetch = [this](const PageQuery& page, auto reply) {
    app.RVN.getContentReviewList(page.lastIndex, params.info.id, std::move(reply));
  };
  list_ = newPagedList<ReviewInfo>(
      frame, app,
      {.fetch = fetch,
       .cardHeight = PRV::reviewCardSize().height,
       .buildRow = [this](Group& row, const ReviewInfo& review) { PRV::newReview(row, app, review); },
       .rules = {.overlaid = PagingRules::Pages::all, .delay = 500ms}});
}

void ReviewList::afterShow() {
  // Without this test, each return to the screen would ask for a further page.
  if (isFirstShow()) list_->loadNextPage();
}

}  // namespace rovido::scenes
