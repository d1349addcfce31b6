/*
 * Turns one element of a layout into the group that shows it. newMainPreview dispatches on the
 * type the element holds: a single item becomes a card, and a bundle becomes a titled box that
 * addReviews, addLinks or addContents fills. A bundle gives its items as ids, so their places are
 * made at once and the records follow.
 */
#include "components/cards/preview.h"

#include "components/cards/card_slides.h"
#include "components/cards/content_cards.h"
#include "components/cards/picture_cards.h"
#include "components/cards/stamp_card.h"
#include "components/services.h"

namespace rovido::PRV {
namespace {

void addReviews(TitleBox& box, Services& app, const std::vector<Id>& ids) {
  SlideView& slides = addCardSlides(box);
  // The slide stays bare until newReview draws the card with its own outline.
  for (const Id& id : ids) addReviewSlide(slides, app, id, {}, /*isOutlined=*/false);
}

void addLinks(TitleBox& box, Services& app, const std::vector<Id>& ids) {
  SlideView& slides = addCardSlides(box);
  for (const Id& id : ids) addLinkSlide(slides, app, id);
  // The dots belong to the box and not to the carousel. They lie over the slides, 40h up from the
  // lower edge.
  slides.getIndicator(box, Dots::white).setPosition({slides.centerX(), slides.bottom() - 40_h});
}

// All are fetched at once. Each has its frame from the start, so the answers may come in any order.
void addContents(TitleBox& box, Services& app, const std::vector<Id>& ids, bool asGoods) {
  for (const Id& id : ids) {
    Group& slot = newOutLineBg(box, asGoods ? goodsCardSize() : travelCardSize());
    box.add(slot);
    // Refers to the slot, so it is valid only while the slot exists; the request names that slot
    // as its owner.
    const auto showCard = [&slot, &app, asGoods](const ContentInfo& content) {
      slot.removeChildren();
      (asGoods ? newGoods(slot, app, content) : newTravel(slot, app, content)).followUser();
    };
    app.RVN.getContentDetail(id, {.owner = slot, .onOk = showCard});
  }
}

// std::visit needs an overload that fits each alternative of PreviewElement, so a new kind of
// element needs one here. The two references are set by position, parent first.
struct PreviewBuilder {
  Group& operator()(const FeaturedPreview& featured) const { return newFeatured(parent, app, featured); }
  Group& operator()(const StampInfo& tour) const { return newStamp(parent, app, tour); }
  Group& operator()(const CourseInfo& course) const { return newCourse(parent, app, course); }
  Group& operator()(const WeblinkInfo& link) const { return newLink(parent, app, link); }

  Group& operator()(const ContentInfo& content) const {
    // An accommodation gets the priced card even when it isn't on sale. For the rest, the
    // content_id makes newTravel ask whether the content is in a stamp before it adds the chips.
    if (content.category_main == ContentInfo::Category::accommodation || content.is_sale) {
      return newGoods(parent, app, content);
    }
    return newTravel(parent, app, content, {.content_id = content.id});
  }

  Group& operator()(const BundleInfo& bundle) const {
    TitleBox& box = newTitleBox(parent, bundle.title);
    switch (bundle.bundle_type) {
      case BundleInfo::Type::review: addReviews(box, app, bundle.child); break;
      case BundleInfo::Type::weblink: addLinks(box, app, bundle.child); break;
      case BundleInfo::Type::content: addContents(box, app, bundle.child, /*asGoods=*/false); break;
      case BundleInfo::Type::content_goods: addContents(box, app, bundle.child, /*asGoods=*/true); break;
    }
    return box;
  }

  Group& parent;
  Services& app;
};

}  // namespace

Group& newMainPreview(Group& parent, Services& app, const PreviewElement& element) {
  return std::visit(PreviewBuilder{parent, app}, element);
}

}  // namespace rovido::PRV
