/*
 * Shows the check-ins handed over with the route, one row of equal height for each, without
 * fetching the list itself. The same screen serves the user's own list and another user's, and the
 * comparison of user ids decides whether dates and review marks appear. A tap on a row opens its
 * content, while a tap on the review button first asks the server whether a review exists.
 */
#include "scenes/checkin/checkin.h"

#include "components/cards/place_row.h"
#include "components/open_item.h"
#include "routes/review.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"

namespace rovido::scenes {

void Checkin::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("checkin")});
  const Rect body = frame.bodyArea();
  list_ = getTableView(frame.body,
                       {.frame = {body.left, body.top, body.right, body.bottom - 2},
                        .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING},
                       [this](Group& row, size_t index) { renderRow(row, index); });
  for (size_t i = 0; i < params.checkin_info.size(); ++i) list_->rows.insertRow(PRV::visitRowHeight());
  // History stays stopped from here until beganShow, and again after a hide.
  list_->stopHistory();
}

void Checkin::beganShow() { list_->startHistory(); }

void Checkin::beganHide() { list_->stopHistory(); }

void Checkin::renderRow(Group& row, size_t index) {
  const CheckinInfo& checkin = params.checkin_info.at(index);
  const ContentInfo& place = checkin.content_info;
  auto& band = PRV::newVisitRow(row, app,
                                {.image_circle_thumbnail = place.image_circle_thumbnail,
                                 .title = place.title,
                                 .line = isOwnList() ? checkin.reg_date : "",
                                 .onTap = [this, id = place.id] { openContent(app, id); }});
  if (isOwnList()) addReviewMark(band, checkin);
  // Matched by tour_id and not by the check-in's own id, so two rows of the same tour would both
  // slide in. With no target set, no row moves.
  if (params.target_checkin && checkin.tour_id == params.target_checkin) slideIn(band);
}

// The row's mark stays as it came until the list is opened again.
void Checkin::addReviewMark(PRV::Card& band, const CheckinInfo& checkin) {
  const Point end{band.area().right, 0};
  if (checkin.is_review_write) {
    newImage(band, G_IMG_DIR + "mypage/icon_write_complete.png").place(Anchor::right, end);
  } else {
    // The lambda holds a copy of the check-in, so the tap does not depend on the reference passed
    // in.
    newButton(band, G_IMG_DIR + "mypage/btn_write_review", [this, checkin] {
      writeReview(checkin);
    }).place(Anchor::right, end);
  }
}

void Checkin::slideIn(PRV::Card& band) {
  const double place = band.x();
  // Starts off to the left: with x at 320, a screen 640 wide and a band 600 wide, it begins at 320
  // - 640 - 300 = -620.
  band.setX(place - screen().w - band.width() / 2).setAlpha(0);
  band.transitionTo({.x = place, .alpha = 1, .time = 500ms, .delay = 700ms, .easing = easing::outExpo});
}

void Checkin::writeReview(const CheckinInfo& checkin) {
  // The mark was drawn from the record in params, which can be older than the server's answer, so
  // the question is put again at the tap.
  const auto answer = [this, checkin](bool written) {
    if (written) {
      showAlert(*this, {.text = app.getMessage("already_reviewed")});
    } else {
      stack().go(routes::WriteReview{.travel_info = checkin.content_info, .activate_id = checkin.id});
    }
  };
  const auto refused = [this](const Failure& failure) {
    showAlert(*this, {.text = failure.words(app.translate)});
  };
  app.RVN.isReviewWrite(checkin.id,
                        {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = answer, .onErr = refused});
}

}  // namespace rovido::scenes
