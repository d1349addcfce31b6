/*
 * Builds cards whose main part is a picture, and a framed block of texts with a strip for a
 * collection that has none. Courses and collections with a picture go through addTitledPicture,
 * which lays hidden titles over it and shows them when the picture calls back. The view button and
 * the keywords are added inside the title group, so they fade in with it. The button runs the
 * card's own action, so both open the same item.
 */
#include "components/cards/picture_cards.h"

#include "components/cards/card_parts.h"
#include "components/cards/card_strip.h"
#include "components/open_item.h"
#include "components/services.h"
#include "ui/buttons.h"
#include "ui/text_fitting.h"

namespace rovido::PRV {
namespace {

// White titles need their picture, so they fade in after it.
template <class Record>
TitleSet& addTitledPicture(Card& card, Services& app, const Record& record, const std::string& picture) {
  // The titles come first, as the picture's callback refers to them. The picture must then be sent
  // to the back, or it would cover them.
  auto& titles = getTitleSet(
      card, {.title = record.title, .title_sub = record.title_sub, .width = card.size().width * 0.9});
  titles.setAlpha(0);
  const auto showTitles = [&titles] {
    titles.transitionTo({.alpha = 1, .time = 300ms, .easing = easing::outQuart});
  };
  addPicture(card, app, card.area(), {.url_image = picture, .is_icon = true, .callBack = showTitles})
      .toBack();
  return titles;
}

// `object` has to be a child of `titles`, because the subtitle's bottom is read in that group's
// coordinates.
void placeUnderTitles(DisplayObject& object, const TitleSet& titles) {
  object.place(Anchor::top, {0, titles.title_sub.bottom() + 20_h});
}

void addViewButton(Card& card, TitleSet& titles) {
  placeUnderTitles(newButton(titles, G_IMG_DIR + "common/btn_view", [&card] { runAction(card); }), titles);
}

Card& newWrappedFeatured(Group& parent, Services& app, const FeaturedPreview& featured) {
  auto& card = parent.add<Card>(wideCardSize(), [&app, id = featured.id] { openFeatured(app, id); });
  addViewButton(card, addTitledPicture(card, app, featured, featured.image_thumbnail));
  return card;
}

Card& newOpenFeatured(Group& parent, Services& app, const FeaturedPreview& featured) {
  // The size is set at the end, from the body, once the texts and the strip have their places.
  auto& card = parent.add<Card>(Size{});
  Group& body = card.add();
  auto& title = getFixWidthText(body, {.text = featured.title,
                                       .width = 600_w * 0.7,
                                       .fontSize = FONT_SIZE::TITLE_COURSE_DETAIL,
                                       .min_fontSize = FONT_SIZE::TITLE_COURSE_DETAIL - 1,
                                       .color = COLOR::TITLE_COURSE_DETAIL});
  auto& subtitle = getFixWidthText(body, {.text = featured.title_sub,
                                          .width = 600_w * 0.85,
                                          .fontSize = FONT_SIZE::TITLE_SUB_COURSE_DETAIL,
                                          .color = COLOR::TITLE_SUB_COURSE_DETAIL});
  auto& strip = newCardStrip(body);
  for (const Id& id : featured.child_content) strip.addContent(app, id);

  // All is stacked down from a top of 0. Texts 30h and 20h high put the strip at 155h; being 270h
  // high it ends at 425h, and the frame becomes 455h high.
  title.setTop(40_h);
  placeBelow(subtitle, title, 20_h);
  placeBelow(strip, subtitle, 45_h);
  // The frame needs the strip's bottom and so is made last, then goes behind the contents.
  newOutLineBg(body, {600_w, strip.bottom() + 30_h}).setTop(0).toBack();
  card.setSize(body.setAnchor(Anchor::center).bounds().size());
  return card;
}

}  // namespace

Card& newCourse(Group& parent, Services& app, const CourseInfo& course, const CardOptions& options,
                FestivalLook look) {
  auto& card =
      parent.add<Card>(options.sizeOr(wideCardSize()), [&app, id = course.id] { openCourse(app, id); });
  auto& titles = addTitledPicture(card, app, course, thumbnailOf(app, course));
  // `look` matters for festivals only. Other courses show their keywords where a festival has the
  // button, and no D-day mark.
  if (course.type == CourseInfo::Type::festival) {
    addViewButton(card, titles);
    if (look == FestivalLook::fogged) {
      addFestivalState(card, course.d_day, card.area());
    } else {
      addDDayBox(card, course.d_day, card.area());
    }
  } else {
    placeUnderTitles(
        getKeyword(titles, course.keyword, {.size = FONT_SIZE::KEYWORD_BIG, .limitWidth = card.size().width}),
        titles);
  }
  return card;
}

Card& newLink(Group& parent, Services& app, const WeblinkInfo& link) {
  // openLink takes the record and not an id, so the action keeps its own copy of the link.
  auto& card = parent.add<Card>(wideCardSize(), [&app, link] { openLink(app, link); });
  addPicture(card, app, card.area(),
             {.url_image = link.image_thumbnail,
              .file_size = Size{SCALE::THUMB_FILE_WIDTH_1, SCALE::THUMB_FILE_HEIGHT_1}});
  return card;
}

Card& newFeatured(Group& parent, Services& app, const FeaturedPreview& featured) {
  return featured.image_thumbnail.empty() ? newOpenFeatured(parent, app, featured)
                                          : newWrappedFeatured(parent, app, featured);
}

}  // namespace rovido::PRV
