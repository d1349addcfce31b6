#include "components/scroll_pages.h"

#include "components/services.h"

namespace rovido {

ScrollPager::ScrollPager(Group& parent, Services& app, const Rect& frame)
    : Group(parent),
      app_(app),
      view_(getScrollView(*this, {.frame = frame,
                                  .topPadding = SCALE::SCROLL_CONTENT_GAP / 2,
                                  .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING,
                                  .downLimitCallBack = [this] {
                                    if (!loading_) loadNextPage();
                                  }})) {}

void ScrollPager::loadNextPage() {
  loading_ = true;
  fetch(count_, app_.LoadingLayer.hold());
}

void ScrollPager::append(DisplayObject& card) {
  view_.append(card);
  ++count_;
}

}  // namespace rovido
