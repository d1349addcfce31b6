/*
 * Lists the places around one content, 15 to a page. create gives the pager a function that
 * fetches a page and one that fills a row, and afterShow starts the first load.
 */
#include "scenes/content/nearby_list.h"

#include "components/cards/content_cards.h"

namespace rovido::scenes {
namespace {

constexpr int pageSize = 15;

}  // namespace

void NearbyList::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("what_nealby"), .wrapsTitle = true});
  const auto fetch = [this](const PageQuery& page, auto reply) {
    app.RVN.getNearContent(page.lastIndex, params.info.id, params.info.position, pageSize, std::move(reply));
  };
  list_ = newPagedList<ContentInfo>(
      frame, app,
      {.fetch = fetch,
       .cardHeight = PRV::travelCardSize().height,
       .buildRow = [this](Group& row, const ContentInfo& place) { addCard(row, place); },
       .rules = {.overlaid = PagingRules::Pages::all, .delay = 500ms}});
}

void NearbyList::afterShow() {
  // Limited to the first showing, so that coming back to the screen does not ask for a further
  // page.
  if (isFirstShow()) list_->loadNextPage();
}

// Takes the place by value because it may clear the position, and the caller's record must keep
// it.
void NearbyList::addCard(Group& row, ContentInfo place) {
  // With nothing to measure from, the card would show the distance from the user instead.
  if (!params.info.position) place.position.reset();
  PRV::newTravel(row, app, place, {.target = params.info.position});
}

}  // namespace rovido::scenes
