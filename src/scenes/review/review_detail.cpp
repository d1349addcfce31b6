/*
 * Builds one review as a scrolling page, then fetches and changes its likes and comments through
 * the server. The page is built downwards: each section takes the height where it starts and
 * returns where the next one begins, and the comments start at `likeBarBottom_`. Only the comments
 * change height later, so each change to them ends in `layOut`, which moves the rows and sets the
 * scroll length. `info_` stays as it came with the route, so its counts do not follow what is
 * written or deleted here. Server answers are tied to an owner, the screen or a single row.
 */
#include "scenes/review/review_detail.h"

#include <algorithm>

#include "components/gates.h"
#include "components/photo_slider.h"
#include "components/profile_image.h"
#include "routes/content.h"
#include "ui/buttons.h"
#include "ui/check_box.h"
#include "ui/dialogs.h"
#include "ui/labels.h"
#include "ui/list_view.h"
#include "ui/text_layout.h"

namespace rovido::scenes {
namespace {

using Mode = routes::WriteComment::Type;

double pageMargin() { return 40_w; }
double writerBandHeight() { return 150_h; }
double likeBarHeight() { return 96_h; }
double noCommentGap() { return 50_h; }

// There are pictures for scores 1 to 5, so a score of 0 shows the first and 7 the last.
std::string scoreImage(int rating_score) {
  return G_IMG_DIR + "review_detail/img_score_" + std::to_string(std::clamp(rating_score, 1, 5)) + ".png";
}

}  // namespace

void ReviewDetail::create() {
  newBackdrop(*this, COLOR::BACKGROUND);
  scroll_ = &getScrollView(*this, {.frame = {0, 0, screen().w, screen().h}, .bottomPadding = 198_h});
  Group& page = scroll_->content();

  double top = addPhotoArea(page);
  top = addWriterLine(page, top);
  top = addContentLink(page, top);
  likeBarBottom_ = addLikeBar(page, top);
  addComments(page);
  // The buttons are added to the screen after the scroll view, so they lie above it. `layOut`
  // comes last because it needs the comment list and the picture for no comments.
  addFloatingButtons();
  layOut();
}

// The back and menu buttons lie on the photos and scroll with the page.
double ReviewDetail::addPhotoArea(Group& page) {
  // The slider is added before the buttons so that they lie on it. It gets its photos only in
  // `afterShow`.
  photos_ = &newPhotoSlider(page, app);
  photos_->place(Anchor::topLeft, {0, 0});
  getBackButton(page, BackButton::whiteArrow).place(Anchor::topLeft, {0, 0});
  newButton(page, G_IMG_DIR + "common/btn_more", [this] {
    openReviewMenu();
  }).place(Anchor::topRight, {screen().w, 0});
  // Everything below hangs from this edge, which is read before the slider has any photos.
  return photos_->bottom();
}

// The writer's picture and nickname, the date under it, and the score at the right.
double ReviewDetail::addWriterLine(Group& page, double top) {
  const double middle = top + writerBandHeight() / 2;
  page.add<Rectangle>(Size{screen().w, writerBandHeight()}, COLOR::BACKGROUND_IMAGE)
      .place(Anchor::topLeft, {0, top});
  auto& picture = getProfileImage(page, app, info_.user_id, ProfileSize::middle);
  picture.place(Anchor::left, {30_h, middle});

  const double nameLeft = picture.right() + 20_h;
  const double nameMiddle = middle - 18_h;
  const std::string& nickname = info_.user_info.nickname;
  // The mark takes room from the nickname: 215 and 80 together stay within the 310 that a plain
  // nickname may fill.
  if (info_.isReal()) {
    AwardTitle& title = getAwardTitle(page, {.text = nickname,
                                             .text_award = "REAL",
                                             .award_width = 80_w,
                                             .fontSize = FONT_SIZE::REVIEW_WRITER_NICKNAME,
                                             .width = 215_w,
                                             .color = COLOR::TITLE_COLOR});
    // Moves the title by the distance between its present left edge and the wanted one, wherever
    // its origin lies. With x at 100, the left edge at 40 and a wanted edge of 150, x becomes 210.
    title.setX(title.x() + nameLeft - title.left()).setCenterY(nameMiddle);
  } else {
    getFixWidthText(page, {.text = nickname,
                           .width = 310_w,
                           .fontSize = FONT_SIZE::REVIEW_WRITER_NICKNAME,
                           .align = Align::left,
                           .color = COLOR::TITLE_COLOR})
        .place(Anchor::left, {nameLeft, nameMiddle});
  }
  page
      .add<Text>(TextOptions{
          .text = info_.reg_date, .fontSize = FONT_SIZE::REVIEW_DATE, .color = COLOR::TRAVEL_GENERAL_ORIGIN})
      .place(Anchor::left, {nameLeft, middle + 22_h});
  newImage(page, scoreImage(info_.rating_score)).place(Anchor::right, {screen().w - 30_h, middle});
  return top + writerBandHeight();
}

// The text, then the place that the review is about.
double ReviewDetail::addContentLink(Group& page, double top) {
  auto& text = myText::newText(page, info_.contents,
                               {.width = screen().w - 2 * pageMargin(),
                                .lineSpace = 6,
                                .color = COLOR::REVIEW_CONTENT,
                                .size = FONT_SIZE::REVIEW_CONTENT});
  text.place(Anchor::topLeft, {pageMargin(), top + 36_h});

  Group& link = page.add();
  auto& pin = newImage(link, G_IMG_DIR + "review_detail/icon_pin.png");
  auto& title = getFixWidthText(link, {.text = info_.content_info.title,
                                       .width = 450_w,
                                       .fontSize = FONT_SIZE::TRAVEL_LINK + 2,
                                       .align = Align::left,
                                       .color = COLOR::PRIMARY_DEEP});
  placeRightOf(title, pin, 8_h);
  // The link is moved by its outer edges, which depend on the pin and the title, so both must be
  // in place first.
  link.setX(link.x() + pageMargin() - link.left());
  link.setY(link.y() + text.bottom() + 36_h - link.top());
  setDimmingAction(link, 0.5, [this] { app.go(routes::ContentDetail{.info = info_.content_info}); });
  return link.bottom() + 36_h;
}

double ReviewDetail::addLikeBar(Group& page, double top) {
  // The parts are placed from the bar's own corner, and the bar is then moved as a whole to `top`.
  Group& bar = page.add();
  bar.add<Rectangle>(Size{screen().w, likeBarHeight()}, COLOR::BACKGROUND_IMAGE).place(Anchor::topLeft, {});
  bar.add<Rectangle>(Size{screen().w, 1}, COLOR::REVIEW_FRAME_STROKE).place(Anchor::topLeft, {});
  auto& icon = newImage(bar, G_IMG_DIR + "review_detail/icon_like.png");
  icon.place(Anchor::left, {pageMargin(), likeBarHeight() / 2});
  likeText_ = &bar.add<Text>(TextOptions{.fontSize = FONT_SIZE::LIKE_LINK, .color = COLOR::TITLE_COLOR});
  likeText_->place(Anchor::left, {icon.right() + 12_h, likeBarHeight() / 2});
  showLikeCount(info_.count_interest);
  newButton(bar, G_IMG_DIR + "review_detail/btn_go", [this] {
    openLikers();
  }).place(Anchor::right, {screen().w - 10_h, likeBarHeight() / 2});
  // A tap anywhere on the bar opens the same list as its button does.
  setAction(bar, [this] { openLikers(); });
  bar.setPosition({0, top});
  return top + likeBarHeight();
}

void ReviewDetail::addComments(Group& page) {
  // Made for every review; `layOut` decides whether it shows.
  noComment_ = &newImage(page, G_IMG_DIR + "review_detail/icon_none_comment.png");
  noComment_->place(Anchor::top, {screen().centerX, likeBarBottom_ + noCommentGap()});

  // The list holds on to the page it adds rows to, so it can be made only once the page exists.
  comments_.emplace(
      page, app, [this](CommentRow& row) { openCommentMenu(row); }, [this] { loadMore(); });
  // The first page comes with the review; a short one shows what there is.
  const size_t first = std::min<size_t>(10, std::max(info_.count_comment, 0));
  // Bounded by the review's count, by ten and by the comments that really came: a count of 25 with
  // 10 comments gives 10 rows, a count of 3 gives at most 3, and a negative count gives none.
  for (size_t i = 0; i < std::min(first, info_.comment_info.size()); ++i)
    comments_->append(info_.comment_info[i]);
  // Ten comments fit the first page whole, so the row appears from the eleventh on.
  if (info_.count_comment > 10) comments_->addMoreRow();
}

// Floating over the page, and not scrolling with it.
void ReviewDetail::addFloatingButtons() {
  auto& write =
      newButton(*this, G_IMG_DIR + "review_detail/btn_write", [this] { openEditor(Mode::general, nullptr); });
  write.place(Anchor::bottomRight, {screen().w - 20_h, screen().h - 30_h});
  likeBox_ = &newChkBox(*this, G_IMG_DIR + "review_detail/btn_interest_a.png",
                        G_IMG_DIR + "review_detail/btn_interest_b.png",
                        [this](bool liked) { onLikeToggled(liked); });
  // Placed from the write button's edges, so that button has to be in place first.
  likeBox_->setRight(write.left() - 16_h).setCenterY(write.centerY());
}

void ReviewDetail::layOut() {
  // Both tests are needed. The count stays at zero after the user writes the first comment, and a
  // count above zero may come with no rows.
  noComment_->setVisible(info_.count_comment <= 0 && comments_->empty());
  double bottom = comments_->layOut(likeBarBottom_);
  // Without rows the list ends at the like bar, which would leave the picture outside the scroll
  // length.
  if (noComment_->isVisible()) bottom = std::max(bottom, noComment_->bottom());
  scroll_->setScrollLength(bottom);
}

void ReviewDetail::beganShow() {
  // Asked anew on every show. An answer of not liked leaves the box as it stands.
  app.RVN.isInterestReview(info_.id, {.owner = *this, .onOk = [this](bool liked) {
                                        if (liked) likeBox_->checked();
                                      }});
  scroll_->startHistory();
}

void ReviewDetail::afterShow() {
  app.RVN.hit(ElementType::review, info_.id);
  // The hit above is sent each time the screen has been shown, while the photos are handed over
  // only the first time.
  onFirstShow([this] { photos_->showPhotos({info_.image_review.begin(), info_.image_review.end()}); });
}

void ReviewDetail::beganHide() { scroll_->stopHistory(); }

void ReviewDetail::beganRemove() { scroll_->remove(); }

// An unset id is never one's own, even while the user's own id is unset too; otherwise a guest
// could be offered the menus for editing and deleting.
bool ReviewDetail::isOwn(const Id& user_id) const { return user_id && user_id == app.USER_INFO.user_id; }

// ---- Likes

void ReviewDetail::showLikeCount(int count) {
  likeText_->setText(app.translate.getMachOne("like_count", std::to_string(count)));
}

void ReviewDetail::onLikeToggled(bool liked) {
  // The tap has already reached the box, so a user who is not a member has it taken back and
  // nothing is sent.
  if (!requireMember(app)) return likeBox_->canceled();
  // No overlay: each answer sets the box as it comes, and none after the screen has gone.
  app.RVN.setReviewInterest(
      info_.id, liked,
      {.owner = *this, .onOk = [this](const ReviewInterest& answer) {
         // The box, the popup and the count all follow the server's answer rather than `liked`, so
         // they agree with each other.
         likeBox_->setState(answer.state);
         app.ui.TogglePopupLayer.show(G_IMG_DIR + (answer.state ? "common/btn_review_interest_b.png"
                                                                : "common/btn_review_interest_a.png"));
         showLikeCount(answer.count);
       }});
}

// The list is fetched before the next screen opens, because that screen takes it from its route.
// When nobody has liked the review, an alert comes up instead of an empty list.
void ReviewDetail::openLikers() {
  app.RVN.getReviewInterestList(info_.id, Id{},
                                {.owner = *this,
                                 .hold = app.LoadingLayer.hold(),
                                 .onOk = [this](const FirstThousand<FollowUserInfo>& likers) {
                                   if (likers.empty()) {
                                     showAlert(*this, {.text = app.getMessage("zero_like")});
                                   } else {
                                     stack().go(routes::ReviewInterestList{.interest_info = likers});
                                   }
                                 }});
}

// ---- Comments

void ReviewDetail::openEditor(Mode type, CommentRow* row) {
  // `row` may be null for a general comment, but `Mode::modify` needs one, as it is dereferenced
  // below.
  if (!requireMember(app)) return;
  Callback<const CommentSave&> saved;
  if (type == Mode::modify) {
    // The row may be gone by the time the editor saves, so it is held weakly and the answer is
    // then dropped.
    saved = {*this, [this, row = Weak(*row)](const CommentSave& save) {
               if (row) replaceComment(*row, save);
             }};
  } else {
    // What was saved is not used here: the new comment comes from the server, along with the
    // others above the top row.
    saved = {*this, [this](const CommentSave&) { loadNewComments(); }};
  }
  // The editor gets its own copy of the comment, so it does not depend on the row staying alive.
  stack().go(routes::WriteComment{.type = type,
                                  .review_info = info_,
                                  .comment_info = row ? std::optional(row->info) : std::nullopt,
                                  .callBack = std::move(saved)});
}

void ReviewDetail::loadMore() {
  // Goes by `pagingId` and not `info.id`, since an edited comment may carry another id. Without
  // rows the id is unset.
  const Id last = comments_->bottom() ? comments_->bottom()->pagingId : Id{};
  app.RVN.getComent(
      info_.id, last,
      {.owner = *this,
       .hold = app.LoadingLayer.hold(),
       .onOk = [this](const FirstThousand<CommentInfo>& page) {
         // With a count of 25 and 10 rows shown, a page of 10 makes 20 and the more row stays; a
         // page of 5 after that makes 25 and hides it.
         for (const CommentInfo& comment : page) comments_->append(comment);
         // Counted against the review as it came, written and deleted comments included.
         comments_->showMoreRow(static_cast<size_t>(std::max(info_.count_comment, 0)) > comments_->size());
         // Has to follow `showMoreRow`, because the more row's height counts only while it is
         // visible.
         layOut();
       }});
}

void ReviewDetail::loadNewComments() {
  const Id first = comments_->top() ? comments_->top()->pagingId : Id{};
  app.RVN.getNewComment(info_.id, first,
                        {.owner = *this,
                         .hold = app.LoadingLayer.hold(),
                         .onOk = [this](const FirstThousand<CommentInfo>& page) {
                           // The answer's last ends up on top.
                           for (const CommentInfo& comment : page) comments_->prepend(comment);
                           layOut();
                         }});
}

// The choices depend on who wrote the comment, not who wrote the review. Each one that needs the
// row holds it weakly, since the row can go while the menu is open.
void ReviewDetail::openCommentMenu(CommentRow& row) {
  std::vector<Choice> choices;
  if (isOwn(row.info.user_id)) {
    choices = {{app.getMessage("modify"),
                [this, row = Weak(row)](int) {
                  if (row) openEditor(Mode::modify, row.get());
                }},
               {app.getMessage("delete"), [this, row = Weak(row)](int) {
                  if (row) deleteComment(*row);
                }}};
  } else {
    choices = {{app.getMessage("tag_comment"),
                [this, row = Weak(row)](int) {
                  if (row) openEditor(Mode::tag, row.get());
                }},
               // It reports the review, as the review's own menu does.
               {app.getMessage("report_bad_review"), [this](int) { report(); }}};
  }
  getPopupSelect(*this, choices);
}

// A save that brings no comment changes nothing. Otherwise the new row may be taller or shorter
// than the old one, so those below it have to be placed again.
void ReviewDetail::replaceComment(CommentRow& row, const CommentSave& save) {
  if (!save.comment_info) return;
  comments_->replace(row, *save.comment_info);
  layOut();
}

// The row itself owns the request, which ties the answer to its life and lets the callback hold it
// by reference. There is no `layOut`, because a deleted row keeps its height.
void ReviewDetail::deleteComment(CommentRow& row) {
  app.RVN.deleteReviewComment(
      row.info.id, {.owner = row, .hold = app.LoadingLayer.hold(), .onOk = [&row] { row.markDeleted(); }});
}

// ---- The review's own menu

void ReviewDetail::openReviewMenu() {
  // One's own review can be edited or deleted at once from a menu; for another's, the only step is
  // to report it, after a question.
  if (isOwn(info_.user_id)) {
    getPopupSelect(*this, {{app.getMessage("modify"), [this](int) { modifyReview(); }},
                           {app.getMessage("delete"), [this](int) { deleteReview(); }}});
  } else {
    showConfrm(*this, {.text = app.getMessage("real_review_report"), .okCallBack = [this] { report(); }});
  }
}

// Shared by the review's menu and the comment menu, so it takes no row. Success and failure both
// end in an alert.
void ReviewDetail::report() {
  app.RVN.reviewReport(
      info_.id,
      {.owner = *this,
       .hold = app.LoadingLayer.hold(),
       .onOk = [this] { showAlert(*this, {.text = app.getMessage("review_report_complete")}); },
       .onErr =
           [this](const Failure& failure) { showAlert(*this, {.text = failure.words(app.translate)}); }});
}

// The wizard opens only over this screen: not over one that the user opened while the content was on its way.
void ReviewDetail::modifyReview() {
  // The wizard's route needs the full content, and the review has only its id. No loading layer is
  // held meanwhile, so the user can move on before the answer comes.
  app.RVN.getContentDetail(
      info_.travel_id,
      {.owner = *this, .onOk = [this](const ContentInfo& content) {
         if (stack().onView() != this) return;
         // The edited review's detail takes this one's place.
         stack().go(routes::ModifyReview{.review_info = info_,
                                         .travel_info = content,
                                         .callBack = {*this, [this] { stack().removeScene(*this); }}});
       }});
}

void ReviewDetail::deleteReview() {
  // The answer may find another screen on top. Going back would then close that one, so this
  // screen is taken out from beneath it instead.
  app.RVN.deleteReview(
      info_.id,
      {.owner = *this,
       .hold = app.LoadingLayer.hold(),
       .onOk = [this] { stack().top() == this ? stack().backScene() : stack().removeScene(*this); },
       .onErr =
           [this](const Failure& failure) { showAlert(*this, {.text = failure.message.value_or("")}); }});
}

}  // namespace rovido::scenes
