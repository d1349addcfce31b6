/*
 * Builds a review's card: a photo over the upper 55%, the writer's picture across the photo's
 * lower edge with the score under it, and the title, the name and the counters at the left. The
 * writer is placed before the texts, because its left edge limits their room. The counters and the
 * score take a plain Group, so they can also go into something that isn't a card.
 */
#include "components/cards/review_card.h"

#include "components/cards/card_parts.h"
#include "components/open_item.h"
#include "components/profile_image.h"
#include "components/services.h"
#include "ui/images.h"
#include "ui/text_fitting.h"

namespace rovido::PRV {
namespace {

std::string photoOf(const ReviewInfo& review) {
  // The list may be empty or begin with an empty entry, and both fall back to the content's
  // thumbnail. The order of the tests matters, as front() on an empty list is undefined.
  const bool hasOwn = !review.image_review.empty() && !review.image_review.front().empty();
  return hasOwn ? review.image_review.front() : thumbnailOf(review.content_info);
}

// A review that is tied to a check-in is marked "REAL".
DisplayObject& newTitle(Card& card, const ReviewInfo& review, double width) {
  // The two kinds of title are returned as their common base. The mark takes its space from the
  // text: of a width of 400h the title keeps 345h.
  const std::string& title = review.content_info.title;
  if (!review.isReal()) {
    return getFixWidthText(card, {.text = title, .width = width, .fontSize = FONT_SIZE::REVIEW_TITLE});
  }
  return getAwardTitle(card, {.text = title,
                              .text_award = "REAL",
                              .award_width = 60_h,
                              .fontSize = FONT_SIZE::REVIEW_TITLE,
                              .width = width - 55_h});
}

void addTexts(Card& card, const ReviewInfo& review, const Rect& room) {
  const double width = std::min(400_h, room.width());
  auto& title = newTitle(card, review, width).place(Anchor::topLeft, {room.left, room.top});
  getFixWidthText(card, {.text = review.user_info.nickname,
                         .width = width,
                         .fontSize = FONT_SIZE::REVIEW_NICKNAME,
                         .color = COLOR::REVIEW_NICKNAME})
      .place(Anchor::topLeft, {room.left, title.bottom() + 12_h});

  addReviewCounters(card, review.count_interest, review.count_comment, room);
}

}  // namespace

Card& newReview(Group& parent, Services& app, const ReviewInfo& review, const CardOptions& options) {
  auto& card =
      parent.add<Card>(options.sizeOr(reviewCardSize()), [&app, id = review.id] { openReview(app, id); });
  const Rect area = card.area();
  newOutLineBg(card, area.size());

  // On a card 420h high the photo takes 231h, so the writer's picture, which starts at 206h,
  // reaches 25h up into it.
  const Rect picture = Rect::at({area.left, area.top}, {area.width(), area.height() * 0.55});
  addPicture(card, app, picture, {.url_image = photoOf(review)});

  auto& writer = getProfileImage(card, app, review.user_id, ProfileSize::middle);
  writer.place(Anchor::topRight, {area.right - 23_h, area.top + 206_h});
  newReviewScore(card, review.rating_score).setCenter({writer.centerX(), writer.bottom() + 32_h});

  // On a narrow screen the texts stop short of the writer's picture.
  addTexts(card, review, {area.left + 32_h, picture.bottom + 28_h, writer.left() - 20_h, area.bottom - 10_h});
  return card;
}

Size reviewCardSize() { return {600_w, 420_h}; }

void addReviewCounters(Group& card, int likes, int comments, const Rect& room) {
  // Without the explicit return type the lambda would return a copy, and placing that would not
  // move the text in the card.
  const auto counter = [&card](std::string_view key, int count) -> Text& {
    return card.add<Text>(TextOptions{.text = Ui::of(card).getMessage(key) + " " + std::to_string(count),
                                      .fontSize = FONT_SIZE::REVIEW_COUNT_TXT,
                                      .color = COLOR::REVIEW_COUNT_TXT});
  };
  auto& likesText = counter("like", likes).place(Anchor::bottomLeft, {room.left, room.bottom});
  // The comments start from where the likes end, so a longer count of likes pushes them to the
  // right.
  placeRightOf(counter("comment", comments), likesText, 24_h);
}

Group& newReviewScore(Group& card, int rating_score) {
  Group& score = card.add();
  auto& star = newImage(score, G_IMG_DIR + "common/icon_review_score.png");
  // The rating is a whole number, so the decimal is fixed text: 4 reads "4.0".
  auto& number = score.add<Text>(TextOptions{.text = std::to_string(rating_score) + ".0",
                                             .fontSize = FONT_SIZE::REVIEW_RATING_TXT,
                                             .color = COLOR::RATING_STAR_ICON});
  placeRightOf(number, star, 8_h);
  return score;
}

}  // namespace rovido::PRV
