/*
 * Lists reviews in pages, starting with those handed over in the route's parameters and fetching
 * later ones by the id of the last review held.
 */
#include "scenes/home/feed.h"

#include "components/cards/review_card.h"

namespace rovido::scenes {
namespace {

constexpr int pageSize = 15;

}  // namespace

void Feed::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("title_feed"), .tabBar = TabBarMode::enabled});
  list_ = newPagedList<ReviewInfo>(
      frame, app,
      {.fetch = [this](const PageQuery&,
                       auto reply) { app.RVN.getFeed(lastReviewId(), pageSize, std::move(reply)); },
       .cardHeight = PRV::reviewCardSize().height,
       .buildRow = [this](Group& row, const ReviewInfo& review) { PRV::newReview(row, app, review); },
       .rules = {.overlaid = PagingRules::Pages::all, .delay = 500ms, .survivesFailure = true}});
  tabBarList = list_->table();
}

void Feed::afterShow() {
  // Returning to this screen must not append the opening reviews a second time.
  if (isFirstShow()) list_->append(params.feed_info);
}

// An empty list has no last review, so "0" stands in for its id.
Id Feed::lastReviewId() const { return list_->records().empty() ? Id{"0"} : list_->records().back().id; }

}  // namespace rovido::scenes
