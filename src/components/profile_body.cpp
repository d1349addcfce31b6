/*
 * Lays out a user's header and review cards from the profile it is given, then fills in what the
 * server adds. The constructor shows zero counters and the no-review mark, and reload() fetches
 * the numbers and passes them to show(), which rebuilds the reviews group from scratch. The
 * counters fetch their own lists on a tap and lead on to other screens. Rows added by a screen
 * push the reviews group down, and its y is the one record of where the next row goes.
 */
#include "components/profile_body.h"

#include "components/cards/review_card.h"
#include "components/profile_image.h"
#include "components/services.h"
#include "routes/mypage.h"
#include "routes/review.h"
#include "routes/stamp.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"

namespace rovido {
namespace {

constexpr int reviewsShown = 10;

double countersTop() { return 320_h; }
Size counterSize() { return {screen().w / 3, 120_h}; }

Rectangle& addWhiteBand(Group& parent, double height) {
  Rectangle& band = parent.add<Rectangle>(Size{screen().w, height});
  band.place(Anchor::topLeft, {});
  parent.add<Rectangle>(Size{screen().w, 1}, COLOR::REVIEW_FRAME_STROKE)
      .place(Anchor::bottomLeft, {0, height});
  return band;
}

// An absent count leaves the text as it was, so the counter keeps its 0 or its last known number.
void setCount(Text& counter, std::optional<int> count) {
  if (count) counter.setText(std::to_string(*count));
}

}  // namespace

// The members are set in the order the class declares them: header comes before options_, so it
// reads the argument while that is still whole, and the counters come after app_, which
// addCounter() uses.
ProfileBody::ProfileBody(Group& parent, Services& app, ProfileBodyOptions options)
    : Group(parent),
      header(addWhiteBand(*this, countersTop() + counterSize().height + options.roomUnderCounters)),
      app_(app),
      options_(std::move(options)),
      checkins_(addCounter(0, "checkin", [this] { openCheckins(); })),
      followers_(addCounter(1, "followers", [this] { openFollowers(); })),
      following_(addCounter(2, "following", [this] { openFollowing(); })),
      reviews_(add()) {
  picture = newPicture();
  const std::string& nickname = options_.user.nickname;
  getFixWidthText(
      *this, {.text = nickname.empty() ? "-" : nickname, .width = 560_w, .font = FONT::BOLD, .fontSize = 18})
      .setPosition({screen().centerX, 280_h});
  reviews_.setPosition({screen().centerX, header.bottom() + SCALE::SCROLL_CONTENT_GAP});
  addNoReviewMark();
}

ProfileImage& ProfileBody::newPicture() {
  ProfileImage& image =
      getProfileImage(*this, app_, options_.user.user_id, ProfileSize::big, {.link = false});
  image.setCenter({screen().centerX, 160_h});
  if (pictureAction_) setAction(image, pictureAction_);
  return image;
}

ProfileImage& ProfileBody::renewPicture() {
  if (picture) picture->remove();
  ProfileImage& image = newPicture();
  picture = image;
  return image;
}

void ProfileBody::setPictureAction(Action action) {
  pictureAction_ = std::move(action);
  if (picture) setAction(*picture, pictureAction_);
}

// The new row takes the place of the reviews, which move below it by one gap, so rows stack in the
// order they are added.
Group& ProfileBody::addRow(double height) {
  Group& row = add();
  addWhiteBand(row, height);
  row.setY(reviews_.y());
  reviews_.setY(row.bottom() + SCALE::SCROLL_CONTENT_GAP);
  return row;
}

void ProfileBody::reload() {
  app_.RVN.getUserMypageInfo(options_.user.user_id,
                             {.owner = *this, .onOk = [this](const MypageInfo& info) { show(info); }});
}

Text& ProfileBody::addCounter(int column, std::string_view labelKey, Action action) {
  const Size size = counterSize();
  // On a screen 720 wide a column is 240: column 1 has its centre at 240 * 1.5 = 360, and its
  // divider at 240, its left edge.
  const Point center{size.width * (column + 0.5), countersTop() + size.height / 2};
  if (column > 0) {
    add<Rectangle>(Size{1, 50_h}, COLOR::REVIEW_FRAME_STROKE).setPosition({size.width * column, center.y});
  }

  Group& cell = add();
  cell.setPosition(center);
  newHitArea(cell, size);
  Text& count = cell.add<Text>(
      TextOptions{.text = "0", .font = FONT::BOLD, .fontSize = 17, .color = COLOR::TITLE_COLOR});
  count.setY(-20_h);
  getFixWidthText(cell, {.text = app_.getMessage(labelKey),
                         .width = size.width * 0.9,
                         .fontSize = 12,
                         .color = COLOR::NORMAL_140})
      .setY(22_h);
  setDimmingAction(cell, 0.7, std::move(action));
  return count;
}

void ProfileBody::openCheckins() {
  const auto open = [this](const std::vector<CheckinInfo>& checkins) {
    if (checkins.empty()) {
      showAlert(*this, {.text = app_.getMessage("zero_checkin")});
    } else {
      app_.go(routes::Checkin{checkins, options_.user.user_id});
    }
  };
  app_.RVN.getCheckInList(
      options_.user.user_id,
      {.owner = *this, .hold = app_.LoadingLayer.hold(), .onOk = open, .onErr = ignoreFailure});
}

template <class Route>
void ProfileBody::openFollowList(const std::vector<FollowUserInfo>& users, std::string_view emptyKey) {
  if (users.empty() && !options_.opensEmptyFollowLists) {
    showAlert(*this, {.text = app_.getMessage(emptyKey)});
  } else {
    app_.go(Route{users});
  }
}

void ProfileBody::openFollowers() {
  const auto open = [this](const auto& users) { openFollowList<routes::Follower>(users, "zero_follower"); };
  app_.RVN.getFollowerList(
      options_.user.user_id,
      {.owner = *this, .hold = app_.LoadingLayer.hold(), .onOk = open, .onErr = ignoreFailure});
}

void ProfileBody::openFollowing() {
  const auto open = [this](const auto& users) { openFollowList<routes::Following>(users, "zero_following"); };
  app_.RVN.getFollowingList(
      options_.user.user_id,
      {.owner = *this, .hold = app_.LoadingLayer.hold(), .onOk = open, .onErr = ignoreFailure});
}

void ProfileBody::show(const MypageInfo& info) {
  setCount(checkins_, info.count_activate);
  setCount(followers_, info.count_follower);
  setCount(following_, info.count_following);

  // Old cards and the no-review mark go together, since both are children of this group.
  reviews_.removeChildren();
  if (info.count_review <= 0) return addNoReviewMark();

  double top = 0;
  // The smallest of three bounds: with a count_review of 25 and 8 reviews sent, min(25, 10) is 10
  // and 8 cards are built. The count is above zero here, so it keeps its value as a size_t.
  const size_t count = std::min<size_t>(std::min(info.count_review, reviewsShown), info.review_info.size());
  for (size_t i = 0; i < count; ++i) {
    // A copy, because the card is given this body's user in place of whatever the review carried.
    ReviewInfo review = info.review_info[i];
    review.user_info = options_.user;
    // Each card hands its bottom plus a gap on as the top of the next, and the last value places
    // the more row.
    top = PRV::newReview(reviews_, app_, review).setTop(top).bottom() + SCALE::SCROLL_CONTENT_GAP;
  }
  if (info.count_review > reviewsShown) addMoreRow().setTop(top);
}

void ProfileBody::addNoReviewMark() {
  const Image& icon = newImage(reviews_, G_IMG_DIR + "mypage/icon_noreview.png", {0, 100_h});
  placeBelow(
      getFixWidthText(
          reviews_,
          {.text = app_.getMessage("noReview"), .width = 560_w, .fontSize = 13, .color = COLOR::NORMAL_140}),
      icon, 6_h);
}

DisplayObject& ProfileBody::addMoreRow() {
  const Action openAll = [this] { app_.go(routes::Review{options_.user.user_id}); };
  Group& row = PRV::newOutLineBg(reviews_, {PRV::reviewCardSize().width, 88_h});
  addLabelAndArrow(row, {row.childBounds(), "more", G_IMG_DIR + "common/btn_more_arow", openAll});
  // The arrow has the action in either case; this adds it to the rest of the row.
  if (!options_.onlyArrowOpensMore) setAction(row, openAll);
  return row;
}

void addLabelAndArrow(Group& row, const ArrowRowOptions& options) {
  const Rect& area = options.area;
  // 140 units of the width are kept back for the margin and the arrow.
  getFixWidthText(
      row, {.text = Ui::of(row).getMessage(options.labelKey), .width = area.width() - 140_h, .fontSize = 14})
      .place(Anchor::left, {area.left + SCALE::MARGIN_LEFT, area.center().y});
  newButton(row, options.arrowStem, options.action).place(Anchor::right, {area.right, area.center().y});
}

}  // namespace rovido
