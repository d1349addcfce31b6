/*
 * Shows a featured collection as a page of content cards, whose look and tap are set by the
 * callbacks that create() hands over.
 */
#include "scenes/course/featured_detail.h"

namespace rovido::scenes {

void FeaturedDetail::create() {
  page_ = newCollectionPage(
      *this, app,
      {.title = featured_.title,
       .title_sub = featured_.title_sub,
       .kind = SaveKind::featured,
       .id = featured_.id,
       .contents = featured_.child_content,
       .decorate = std::bind_front(&FeaturedDetail::addPriceAndKind, this),
       .open = [this](const ContentInfo& content) { app.go(routes::ContentDetail{.info = content}); }});
}

void FeaturedDetail::beganShow() {
  app.RVN.hit(ElementType::featured, featured_.id);
  page_->saveToggle().refresh();
}

void FeaturedDetail::addPriceAndKind(PRV::Card& card, const ContentInfo& content, const Rect& picture) {
  // A content on sale whose price is zero gets no bar.
  if (content.is_sale && content.origin_price > 0) {
    PRV::addPriceBar(card, content.origin_price, picture, {.height = 70_h, .inset = 30_h, .fontSize = 20});
  }

  auto& strip = card.add<Rectangle>(Size{card.size().width, 2});
  strip.place(Anchor::bottom, {0, card.area().bottom});
  const auto paint = [&strip](const CodeInfo& kind) { strip.setFill(kind.symbol_color.value_or(white)); };
  // The colour comes with the answer, so the strip is placed first and painted later. It is also
  // the request's owner, as paint holds a reference to it. A kind without a symbol colour gives
  // white.
  app.RVN.getCodeInfo("content_type", content.type, {.owner = strip, .onOk = paint});
}

}  // namespace rovido::scenes
