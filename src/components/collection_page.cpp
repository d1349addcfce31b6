/*
 * Lays out a page from its options: the header, a row of buttons centred on the header's lower
 * edge, and a carousel in the space that is left. The carousel gets a fill callback for each
 * slide, and fillCard() then adds picture, badges, the caller's decoration and texts, in that
 * order. Pages differ through the buttons, decorate and open that they pass in. The contents are
 * only a span, so their owner must keep them while the page lives.
 */
#include "components/collection_page.h"

#include "components/cards/card_parts.h"
#include "components/services.h"
#include "ui/buttons.h"
#include "ui/images.h"
#include "ui/slide_view.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

double headerHeight() { return 300_h; }

Size cardSize() { return {520_w, 580_h}; }

Motion fadeTo(double alpha) { return {.alpha = alpha, .time = 300ms, .easing = easing::outQuart}; }

}  // namespace

CollectionPage::CollectionPage(Group& parent, Services& app, CollectionPageOptions options)
    : Group(parent), app_(app), options_(std::move(options)) {
  // The backdrop comes first to lie under everything, and the header precedes the buttons that
  // overlap its edge.
  newBackdrop(*this, COLOR::BACKGROUND);
  addHeader();
  addButtons();
  addCarousel();
}

void CollectionPage::addHeader() {
  add<Rectangle>(Size{screen().w, headerHeight()}, COLOR::BACKGROUND_IMAGE).place(Anchor::topLeft, {});
  add<Rectangle>(Size{screen().w, 1}, COLOR::REVIEW_FRAME_STROKE)
      .place(Anchor::bottomLeft, {0, headerHeight()});

  const double width = screen().w * 0.85;
  Text& title = getFixWidthText(*this, {.text = options_.title,
                                        .width = width,
                                        .fontSize = FONT_SIZE::TITLE_COURSE_DETAIL,
                                        .min_fontSize = 16,
                                        .color = COLOR::TITLE_COURSE_DETAIL});
  title.place(Anchor::top, {screen().centerX, 96_h});
  getFixWidthText(*this, {.text = options_.title_sub,
                          .width = width,
                          .fontSize = FONT_SIZE::TITLE_SUB_COURSE_DETAIL,
                          .color = COLOR::TITLE_SUB_COURSE_DETAIL})
      .place(Anchor::top, {screen().centerX, title.bottom() + 22_h});

  getBackButton(*this, BackButton::arrow).place(Anchor::left, {0, SCALE::SCENE_TITLE_HEIGHT / 2});
}

void CollectionPage::addButtons() {
  Group& row = add();
  // Set once here, during construction; saveToggle() dereferences it without a check.
  saveToggle_ = &newSaveToggle(row, app_, options_.kind, options_.id);
  const DisplayObject* last = saveToggle_;
  for (const HeaderButton& button : options_.buttons) {
    // Each button hangs on the one before it, so the row keeps the order of the options.
    last = &placeRightOf(newButton(row, button.stem, button.action), *last, 20_h);
  }
  // Centred only when complete, since each button widens the row. With no extra buttons the toggle
  // stands alone in the middle.
  row.setCenter({screen().centerX, headerHeight()});
}

void CollectionPage::addCarousel() {
  // From the header down to the menu: on a screen 1136 high with a menu of 100, from 300 to 1036,
  // with the centre at 668.
  const Rect room{0, headerHeight(), screen().w, screen().h - SCALE::MENU_HEIGHT};
  // The placeholder fades out in the same 300 ms in which the carousel fades in over it.
  newImage(*this, G_IMG_DIR + "common/none_img_96.png", room.center()).transitionTo(fadeTo(0));
  auto& carousel =
      newSlideView(*this, {.size = {640_w, cardSize().height}, .gap = 20_h, .is_sequens_load = true});
  carousel.setPosition(room.center()).setAlpha(0).transitionTo(fadeTo(1));

  for (const ContentInfo& content : options_.contents) {
    // Refers to the element in the caller's storage, not to a copy, because the card may be filled
    // long after this loop has ended.
    const auto fill = [this, &content](Group& slide) { fillCard(slide.add<PRV::Card>(cardSize()), content); };
    Group& slide = carousel.addSlide(cardSize(), fill);
    // Sent to the back so that it lies under the card even if the slide has been filled already.
    PRV::newOutLineBg(slide, cardSize()).toBack();
    setAction(slide, [this, &content] { options_.open(content); });
  }
  carousel.getIndicator(*this, Dots::coloured).place(Anchor::bottom, {screen().centerX, room.bottom - 30_h});
}

void CollectionPage::fillCard(PRV::Card& card, const ContentInfo& content) {
  const Rect area = card.area();
  // The picture takes the top 310 of the card's 580 units; the texts start 34 below it, at 344
  // from the top.
  const Rect picture{area.left, area.top, area.right, area.top + 310_h};
  if (const std::string url = PRV::thumbnailOf(content); !url.empty()) {
    PRV::addPicture(card, app_, picture, {.url_image = url});
  } else {
    // A plain rectangle of the same size stands in for a missing thumbnail, so badges and
    // decoration keep their ground.
    card.add<Rectangle>(picture.size(), COLOR::REVIEW_FRAME_STROKE).setPosition(picture.center());
  }
  PRV::addBadges(card, content, picture);
  // Called for each card without a check, so a page with nothing to add must still pass a
  // function; an empty one throws.
  options_.decorate(card, content, picture);
  addCardTexts(card, content, picture.bottom + 34_h);
}

// Title and chips are stacked down from `top`, while the counts are fixed to the card's lower edge
// and do not move with a taller title.
void CollectionPage::addCardTexts(PRV::Card& card, const ContentInfo& content, double top) {
  const double width = card.size().width * 0.95;
  Text& title = getFixWidthText(card, {.text = content.title,
                                       .width = width,
                                       .fontSize = FONT_SIZE::TITLE_COURSE_DETAIL,
                                       .color = COLOR::TITLE_COURSE_DETAIL});
  title.place(Anchor::top, {0, top});

  PRV::newContentChips(card, content.keyword,
                       {.size = FONT_SIZE::KEYWORD_BIG,
                        .limitWidth = width,
                        .isInStamp = options_.marksStampTours && content.isInStamp})
      .place(Anchor::top, {0, title.bottom() + 20_h});

  getCountLikeAndReview(card, {.countLike = content.count_interest,
                               .countRreview = content.count_review,
                               .fontSize = 14,
                               .color = COLOR::REVIEW_COUNT_TXT})
      .place(Anchor::bottom, {0, card.area().bottom - 60_h});
}

CollectionPage& newCollectionPage(SceneObject& scene, Services& app, CollectionPageOptions options) {
  scene.tabBar = TabBarMode::enabled;
  return scene.add<CollectionPage>(app, std::move(options));
}

}  // namespace rovido
