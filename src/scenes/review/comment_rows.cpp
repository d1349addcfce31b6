/*
 * Builds the rows under a review and stacks them with the more row. A row measures itself as it is
 * built, because its height depends on how far the comment's text runs, and it reports taps
 * through the callback that the list hands it. The list keeps pointers to the rows from top to
 * bottom, while the rows themselves are added to the parent group. Adding, replacing or hiding a
 * row leaves the stack as it was, so `layOut` has to run after each such change.
 */
#include "scenes/review/comment_rows.h"

#include <algorithm>

#include "components/profile_image.h"
#include "components/services.h"
#include "engine/easing.h"
#include "ui/text_fitting.h"
#include "ui/text_layout.h"
#include "ui/touch_manager.h"

namespace rovido::scenes {
namespace {

double minBandHeight() { return 145_h; }
double contentMargin() { return 22_h; }
double rowGap() { return 2_h; }
double moreHeight() { return 70_h; }
double sideMargin() { return 30_h; }
double textWidth() { return 400_w; }
// A row's origin is the middle of its top edge, so x runs from minus half the screen to plus half.
// The text starts after the side margin, the picture and a gap of 20.
double textLeft() {
  return -screen().w / 2 + sideMargin() + static_cast<int>(ProfileSize::middle) * 1_h + 20_h;
}

// Both rows of a replacement use this delay and time, so they move together: still for 600 ms,
// then done at 1200 ms.
constexpr Millis replaceDelay = 600ms;
constexpr Millis replaceTime = 600ms;

}  // namespace

// `pagingId` and `info` are moved into the members of the same names. The body has to read
// `this->info`, since the bare name is the parameter that was moved from.
CommentRow::CommentRow(Group& parent, Services& app, Id pagingId, CommentInfo info,
                       std::function<void(CommentRow&)> onTap)
    : Group(parent), pagingId(std::move(pagingId)), info(std::move(info)), app_(app) {
  // Added first so that everything else lies on it. The height is provisional and is set again
  // once the text has been measured.
  Rectangle& band = add<Rectangle>(Size{screen().w, minBandHeight()}, COLOR::BACKGROUND_IMAGE);
  const double top = contentMargin();
  getProfileImage(*this, app_, this->info.user_id, ProfileSize::middle)
      .place(Anchor::topLeft, {-screen().w / 2 + sideMargin(), top});

  Text& date = add<Text>(TextOptions{.text = this->info.write_date,
                                     .fontSize = FONT_SIZE::REVIEW_DATE,
                                     .color = COLOR::TRAVEL_GENERAL_ORIGIN});
  // The date has to be in place before the nickname is made, because its left edge limits the
  // nickname's width.
  date.place(Anchor::topRight, {screen().w / 2 - sideMargin(), top + 2_h});
  // A long nickname stops short of the date.
  nickname_ = &getFixWidthText(*this, {.text = this->info.nickname,
                                       .width = std::min(textWidth(), date.left() - 16_h - textLeft()),
                                       .font = FONT::BOLD,
                                       .fontSize = FONT_SIZE::REVIEW_COMMENT + 2,
                                       .align = Align::left,
                                       .color = COLOR::TITLE_COLOR});
  nickname_->place(Anchor::topLeft, {textLeft(), top});

  const std::vector<std::string> tags(this->info.tag.begin(), this->info.tag.end());
  text_ = &myText::newTagText(*this, this->info.comment, tags,
                              {.width = textWidth(),
                               .lineSpace = 4,
                               .color = COLOR::REVIEW_CONTENT,
                               .size = FONT_SIZE::REVIEW_COMMENT});
  text_->place(Anchor::topLeft, {textLeft(), nickname_->bottom() + 10_h});

  // A text ending at 100 needs only 122 with its margin, so the band keeps the minimum of 145; one
  // ending at 200 makes it 222.
  bandHeight_ = std::max(minBandHeight(), text_->bottom() + contentMargin());
  band.setSize({screen().w, bandHeight_});
  band.place(Anchor::top, {0, 0});
  // The flags are read at the moment of the tap, so a row deleted or replaced later goes quiet
  // without its action being taken off.
  setAction(band, [this, onTap = std::move(onTap)] {
    if (!deleted_ && !leaving_) onTap(*this);
  });
}

// The row stays in the list at its old height, so nothing below it moves and it still counts in
// `size()`.
void CommentRow::markDeleted() {
  deleted_ = true;
  const Motion fadeOut{.alpha = 0, .time = 500ms, .delay = 300ms, .easing = easing::outExpo};
  nickname_->transitionTo(fadeOut);
  text_->transitionTo(fadeOut);
  Text& gone = add<Text>(TextOptions{.text = app_.getMessage("delete_comment"),
                                     .fontSize = FONT_SIZE::REVIEW_COMMENT,
                                     .color = COLOR::TRAVEL_GENERAL_ORIGIN});
  gone.place(Anchor::topLeft, {text_->left(), text_->top()});
  gone.setAlpha(0);
  // The old words fade from 300 to 800 ms and these from 500 to 1000 ms, so the two overlap for a
  // moment.
  gone.transitionTo({.alpha = 1, .time = 500ms, .delay = 500ms, .easing = easing::outExpo});
}

CommentList::CommentList(Group& parent, Services& app, std::function<void(CommentRow&)> onRowTap,
                         Action onMore)
    : parent_(parent), app_(app), onRowTap_(std::move(onRowTap)), onMore_(std::move(onMore)) {}

// Makes the row but leaves it out of `rows_`, because each caller puts it in a different place.
// Its height on the page is not settled here either.
CommentRow& CommentList::build(Id pagingId, const CommentInfo& info) {
  CommentRow& row = parent_.add<CommentRow>(app_, std::move(pagingId), info, onRowTap_);
  row.setX(screen().centerX);
  return row;
}

CommentRow& CommentList::append(const CommentInfo& info) {
  return *rows_.emplace_back(&build(info.id, info));
}

// Each call goes above the one before: prepending A and then B leaves B, A and then the older
// rows.
CommentRow& CommentList::prepend(const CommentInfo& info) {
  return **rows_.insert(rows_.begin(), &build(info.id, info));
}

CommentRow& CommentList::replace(CommentRow& old, const CommentInfo& answer) {
  // The writer stays, and so does the id that the pages go by.
  CommentInfo info = answer;
  info.user_id = old.info.user_id;
  info.nickname = old.info.nickname;
  // An answer without an id would leave the row with nothing to delete or edit by, so the old id
  // is kept.
  if (!info.id) info.id = old.info.id;
  CommentRow& row = build(old.pagingId, info);
  // The new pointer takes the old one's slot, so order and count hold. From here on `layOut` moves
  // the new row and no longer the old one.
  std::replace(rows_.begin(), rows_.end(), &old, &row);

  // The layout moves rows up and down only, so the new one starts its way in at the left.
  const double place = old.x();
  row.setPosition({place - screen().w, old.y()});
  row.setAlpha(0);
  // The old row stays on the page through the delay and the slide, so it must stop taking taps
  // before they begin.
  old.leave();
  const Motion arrive{
      .x = place, .alpha = 1, .time = replaceTime, .delay = replaceDelay, .easing = easing::outExpo};
  row.transitionTo(arrive);
  // The old row removes itself when its slide ends, so callers must not count on `old` after that.
  old.transitionTo({.x = place + screen().w / 4,
                    .alpha = 0,
                    .time = replaceTime,
                    .delay = replaceDelay,
                    .easing = easing::outExpo,
                    .onComplete = [&old] { old.remove(); }});
  return row;
}

// To be called once: a second call would build another row and lose hold of the first.
void CommentList::addMoreRow() {
  more_ = &parent_.add();
  moreBg_ = &more_->add<Rectangle>(Size{screen().w, moreHeight()}, COLOR::BACKGROUND_IMAGE);
  moreBg_->place(Anchor::top, {0, 0});
  more_->add<Text>(TextOptions{.text = app_.getMessage("more"), .fontSize = 14, .color = COLOR::NORMAL_100})
      .place(Anchor::right, {screen().w / 2 - sideMargin(), moreHeight() / 2});
  setAction(*more_, onMore_);
}

// Does nothing when no more row was built, so callers need not check. A hidden one takes up no
// height in the next `layOut`.
void CommentList::showMoreRow(bool shown) {
  if (more_) more_->setVisible(shown);
}

// With a top of 1000 and rows of 145 and 222, the rows stand at 1002 and 1149 and the end is 1371.
// A visible more row then stands at 1373 and moves the end to 1443.
double CommentList::layOut(double top) {
  double next = top + rowGap();
  for (CommentRow* row : rows_) {
    row->setY(next);
    next += row->bandHeight() + rowGap();
  }
  // The loop leaves a gap after the last row, which is taken back here. Without rows the end is
  // the given top itself.
  double bottom = rows_.empty() ? top : next - rowGap();
  if (more_ && more_->isVisible()) {
    // Without rows it only shows its words.
    moreBg_->setAlpha(rows_.empty() ? 0.01 : 1);
    more_->setPosition({screen().centerX, bottom + rowGap()});
    bottom += rowGap() + moreHeight();
  }
  return bottom;
}

}  // namespace rovido::scenes
