/*
 * Shows reviews as scrolling cards on two screens. One fetches a user's reviews from the server
 * page by page and leaves the cards to PRV::newReview; the other draws the reviews that its route
 * already carries and builds each card here, under the content's title. For the second, all rows
 * are reserved by height first and renderRow then finds the review by row index, so the order and
 * length of params.review_info must not change while the list stands.
 */
#include "scenes/review/review_list.h"

#include "components/cards/card.h"
#include "components/cards/card_parts.h"
#include "components/cards/review_card.h"
#include "components/open_item.h"
#include "components/profile_image.h"
#include "ui/labels.h"

namespace rovido::scenes {
namespace {

// Both lists stand a card in the middle of each row, a content gap apart.
double rowHeight() { return PRV::reviewCardSize().height + SCALE::SCROLL_CONTENT_GAP; }

// The review's own first photo, else the content's thumbnail, else none.
std::string photoOf(const ReviewInfo& review, const ContentInfo& travel) {
  // Just the first entry is looked at: with image_review {"", "b.jpg"} the card falls back to the
  // thumbnail. The empty test has to come first, as front() on an empty vector is undefined.
  if (!review.image_review.empty() && !review.image_review.front().empty())
    return review.image_review.front();
  return travel.image_thumbnail;
}

DisplayObject& newTitle(Group& card, const ReviewInfo& review, const std::string& title) {
  if (!review.isReal()) {
    return getFixWidthText(card, {.text = title, .width = 400_w, .fontSize = FONT_SIZE::REVIEW_TITLE});
  }
  // The award takes its room from the title: 345_w of text beside a 60_w mark, against 400_w for a
  // review without it.
  return getAwardTitle(card, {.text = title,
                              .text_award = "REAL",
                              .award_width = 60_w,
                              .fontSize = FONT_SIZE::REVIEW_TITLE,
                              .width = 345_w});
}

// The card of the content's list: the content's title on every card, and the content's thumbnail for a
// review without photos.
PRV::Card& newTravelReview(Group& parent, Services& app, const ReviewInfo& review,
                           const ContentInfo& travel) {
  // The tap action keeps a copy of the id, so it does not depend on how long the review reference
  // lives. The services are held by reference and must outlive the card.
  auto& card = parent.add<PRV::Card>(PRV::reviewCardSize(), [&app, id = review.id] { openReview(app, id); });
  const Rect area = card.area();
  card.add<Rectangle>(area.size(), COLOR::REVIEW_FRAME_STROKE);
  // Drawn over the stroke-coloured rectangle, so what it leaves uncovered is the card's border.
  // Swapping the two adds would hide it.
  card.add<Rectangle>(Size{SCALE::MAIN_SLIDE_WIDTH - 2, SCALE::MAIN_SLIDE_HEIGHT - 2});

  const Rect picture = Rect::at({area.left, area.top}, {area.width(), SCALE::REVIEW_THUMB_HEIGHT});
  if (const std::string url = photoOf(review, travel); !url.empty()) {
    PRV::addPicture(card, app, picture, {.url_image = url});
  }

  // The writer's picture goes in before the texts because its left edge bounds the room that they
  // share.
  auto& writer = getProfileImage(card, app, review.user_id, ProfileSize::middle);
  writer.place(Anchor::topRight, {area.right - 23_h, picture.bottom + 18_h});
  PRV::newReviewScore(card, review.rating_score).setCenter({writer.centerX(), writer.bottom() + 26_h});

  const Rect room{area.left + 32_h, picture.bottom + 24_h, writer.left() - 20_h, area.bottom - 20_h};
  auto& title = newTitle(card, review, travel.title).place(Anchor::topLeft, {room.left, room.top});
  const std::string& nickname = review.user_info.nickname;
  // Capped by the room as well as by 400_w, so a narrow card does not run the nickname under the
  // writer's picture.
  getFixWidthText(card, {.text = nickname.empty() ? "NO NAME" : nickname,
                         .width = std::min(400_w, room.width()),
                         .fontSize = FONT_SIZE::REVIEW_NICKNAME,
                         .color = COLOR::REVIEW_NICKNAME})
      .place(Anchor::topLeft, {room.left, title.bottom() + 12_h});
  PRV::addReviewCounters(card, review.count_interest, review.count_comment, room);
  return card;
}

}  // namespace

void Review::create() {
  // Another user's list has this title too.
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("my_reviews")});
  const auto fetch = [this](const PageQuery& page, auto reply) {
    app.RVN.getReviewList(page.lastIndex, params.user_id, std::move(reply));
  };
  auto& list = newPagedList<ReviewInfo>(
      frame, app,
      {.fetch = fetch,
       .cardHeight = PRV::reviewCardSize().height,
       .buildRow = [this](Group& row, const ReviewInfo& review) { PRV::newReview(row, app, review); },
       .rules = {.overlaid = PagingRules::Pages::afterFirst,
                 .onEndReached = [this] { setTabBar(TabBarMode::disabled); }}});
  list.loadNextPage();
}

void TravelReview::create() {
  auto& frame = newScreenFrame(*this, {.title = params.travel_info.title, .tabBar = TabBarMode::enabled});
  const Rect body = frame.bodyArea();
  // Each row already holds half a gap above its centred card, so half a gap of padding makes a
  // whole one above the first card: for a gap of 20, 10 + 10.
  TableView& list = getTableView(frame.body,
                                 {.frame = body,
                                  .topPadding = SCALE::SCROLL_CONTENT_GAP / 2,
                                  .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING},
                                 [this](Group& row, size_t index) { renderRow(row, index); });
  for (size_t i = 0; i < params.review_info.size(); ++i) list.rows.insertRow(rowHeight());
  tabBarList = list;
}

void TravelReview::renderRow(Group& row, size_t index) {
  // at() throws on an index past the reviews instead of reading beyond them.
  newTravelReview(row, app, params.review_info.at(index), params.travel_info);
}

}  // namespace rovido::scenes
