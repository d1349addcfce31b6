/*
 * Drives the paging that is common to all record types: the view reports a drag past the bottom,
 * and the next page is fetched from the current card count.
 */
#include "components/scroll_pages.h"

#include "components/services.h"

namespace rovido {

ScrollPager::ScrollPager(Group& parent, Services& app, const Rect& frame)
    : Group(parent),
      app_(app),
      view_(getScrollView(*this, {.frame = frame,
                                  .topPadding = SCALE::SCROLL_CONTENT_GAP / 2,
                                  .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING,
                                  .downLimitCallBack =
                                      [this] {
                                        // A second request before the answer would start from the
                                        // same count and bring the same cards twice.
                                        if (!loading_) loadNextPage();
                                      }})),
      rows_(view_, [this](Group& row, size_t index) { buildRow(row, index); }) {}

void ScrollPager::loadNextPage() {
  loading_ = true;
  fetch(count(), app_.LoadingLayer.hold());
}

// A row is the gap and then the card, about the row's centre.
void ScrollPager::placeCard(DisplayObject& card, double cardHeight) {
  // With a gap of 20 and a card of 100, the row runs from -60 to 60 and the card from -40 to 60.
  card.setCenterX(0).setTop((SCALE::SCROLL_CONTENT_GAP - cardHeight) / 2);
}

}  // namespace rovido
