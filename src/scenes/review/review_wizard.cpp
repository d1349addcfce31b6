/*
 * Runs the review wizard as one screen whose steps are all built at the start and then shown or
 * hidden. create() lays the controls out from top to bottom, and show() switches between them by
 * step number. The stars, photos and text stay in their controls until submit() checks the text
 * and upload() sends everything. Upload events come back through hear(), which moves the bar,
 * returns to the text step on failure, or goes on to load and open the saved review's detail. Both
 * routes share this code and part at compile time on `writes`.
 */
#include "scenes/review/review_wizard.h"

#include "base/text.h"
#include "components/photo_picker.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/native_widgets.h"
#include "platform/phone.h"
#include "scenes/review/photo_strip.h"
#include "ui/buttons.h"
#include "ui/check_box.h"
#include "ui/dialogs.h"
#include "ui/text_box.h"

namespace rovido::scenes {
namespace {

const std::string dir = G_IMG_DIR + "write_review/";

constexpr size_t leastLength = 10;
constexpr Millis barTime = 150ms;

double trackLength() { return 480_h; }
double lineWidth() { return 2_h; }

// One key for each Step, in the order of the enum. Step counts from 1, so the key of step n is at
// index n - 1.
constexpr std::array subtitleKeys = {"touch_star_insert_point", "insert_review_photo",
                                     "insert_review_content", "wait_upload"};

}  // namespace

template <class Route>
ReviewWizard<Route>::ReviewWizard(Group& stack, Services& app, Route route)
    : Screen<Route>(stack, app, std::move(route)) {
  // A check-in popup would take the member away from a review of the visit just made.
  if constexpr (writes) this->permitAlarm.pop = false;
}

// The order of the calls matters. The title hangs below the first subtitle, the stars and panels
// start at the panelTop_ that addTitle() sets, and the progress bar is measured from the title.
// show() comes last because it goes through the pointers that all the others fill.
template <class Route>
void ReviewWizard<Route>::create() {
  newBackdrop(*this, white).onTap([&widgets = app_.ui.widgets] { widgets.clearKeyboardFocus(); });
  xButton_ = &getBackButton(*this, BackButton::close);
  xButton_->place(Anchor::topLeft, {0, 0});
  addHeader();
  addTitle();
  addStars();
  addPanels();
  addProgressBar();
  addStepButtons();
  show(Step::stars);
}

template <class Route>
void ReviewWizard<Route>::addHeader() {
  // All the mascots stand on the same spot and show() reveals the one of the current step. There
  // are three for four steps, so the upload has none.
  for (size_t i = 0; i < mascots_.size(); ++i) {
    mascots_[i] = &newImage(*this, dir + "img_pimlo_" + std::to_string(i + 1) + ".png");
    mascots_[i]->place(Anchor::top, {screen().centerX, 120_h});
  }
  const auto addHeading = [this](const char* key) -> Text& {
    Text& text = getFixWidthText(*this, {.text = app_.getMessage(key),
                                         .width = 560_w,
                                         .font = FONT::BOLD,
                                         .fontSize = 24,
                                         .min_fontSize = 16,
                                         .color = COLOR::TITLE_COLOR});
    text.place(Anchor::top, {screen().centerX, mascots_[0]->bottom() + 30_h});
    return text;
  };
  // Both headings take the same place under the mascots; show() swaps them when the upload starts
  // or fails.
  heading_ = &addHeading("what_here");
  waitHeading_ = &addHeading("wait_upload");
  for (size_t i = 0; i < subtitles_.size(); ++i) {
    subtitles_[i] = &getFixWidthText(*this, {.text = app_.getMessage(subtitleKeys[i]),
                                             .width = 560_w,
                                             .fontSize = 15,
                                             .min_fontSize = 11,
                                             .color = COLOR::NORMAL_140});
    subtitles_[i]->place(Anchor::top, {screen().centerX, heading_->bottom() + 16_h});
  }
}

// The place's name behind its pin, the two centred together.
template <class Route>
void ReviewWizard<Route>::addTitle() {
  title_ = &this->add();
  Image& pin = newImage(*title_, dir + "icon_local.png");
  // The name gets what the pin leaves of 500_w, so a long title shrinks or is fitted instead of
  // widening the pair.
  Text& name = getFixWidthText(*title_, {.text = params_.travel_info.title,
                                         .width = 500_w - pin.width(),
                                         .fontSize = 17,
                                         .min_fontSize = 12,
                                         .color = COLOR::PRIMARY_DEEP});
  name.place(Anchor::left, {pin.right() + 8_h, 0});
  title_->setCenterX(screen().centerX);
  title_->setTop(subtitles_[0]->bottom() + 28_h);
  // The common top edge of the stars, the photo strip and the text box, which is why this has to
  // be set before any of them is placed.
  panelTop_ = title_->bottom() + 40_h;
}

template <class Route>
void ReviewWizard<Route>::addStars() {
  // A stored score outside the five stars is pulled to the nearest end: 0 becomes 1 and 7 becomes
  // 5. A new review keeps the member's initial score of 5.
  if constexpr (!writes) score_ = std::clamp(params_.review_info.rating_score, 1, 5);
  stars_ = &this->add();
  double left = 0;
  for (size_t i = 0; i < starBoxes_.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // The box's own new state is dropped, since the score follows from which star was tapped and
    // tapStar() sets every box again.
    CheckBox& star = newChkBox(*stars_, dir + "btn_star_a.png", dir + "btn_star_b.png",
                               [this, number](bool) { tapStar(number); });
    star.setState(number <= score_);
    // setX takes the centre, while `left` runs along the edges. With stars 80 wide and a gap of 15
    // the centres fall on 40, 135 and 230.
    star.setX(left + star.width() / 2);
    left += star.width() + 15_h;
    starBoxes_[i] = &star;
  }
  stars_->setCenterX(screen().centerX);
  stars_->setTop(panelTop_);
}

// The strip and the text box lie on top of each other at panelTop_, where the stars are too, and
// rely on show() to leave one visible. An edit fills in its text here, but its photos wait for
// afterShow().
template <class Route>
void ReviewWizard<Route>::addPanels() {
  strip_ = &this->template add<PhotoStrip>(app_, [this] { askForPhoto(); });
  strip_->setPosition({0, panelTop_});

  textBox_ =
      &newTextBox(*this, {.size = {480_w, 150_w}, .placeholder = app_.getMessage("please_input_review")});
  textBox_->place(Anchor::top, {screen().centerX, panelTop_});
  if constexpr (!writes) textBox_->setText(params_.review_info.contents);
}

template <class Route>
void ReviewWizard<Route>::addProgressBar() {
  progress_ = &this->add();
  // The group's origin is the middle of the track, so the left end of the track is at
  // -trackLength() / 2, and the bar starts there, 1 wide.
  progress_->setPosition({screen().centerX, title_->bottom() + 150_h});
  progress_->add<Rectangle>(Size{trackLength(), lineWidth()}, COLOR::REVIEW_FRAME_STROKE);
  bar_ = &progress_->add<Rectangle>(Size{1, lineWidth()}, COLOR::PRIMARY_DEEP);
  bar_->place(Anchor::left, {-trackLength() / 2, 0});
}

// The buttons share one place at the bottom, one for each step before the upload. The upload step
// has no button, so a running upload cannot be submitted a second time from here.
template <class Route>
void ReviewWizard<Route>::addStepButtons() {
  const auto addButton = [this](const char* key, Action action) -> LabelButton* {
    auto& button = this->template add<LabelButton>(LabelButtonOptions{.label = app_.getMessage(key),
                                                                      .size = {480_w, 100_h},
                                                                      .cornerRadius = 10_h,
                                                                      .action = std::move(action)});
    button.place(Anchor::bottom, {screen().centerX, screen().h - 60_h});
    return &button;
  };
  buttons_[0] = addButton("next_step", [this] { show(Step::photos); });
  buttons_[1] = addButton("next_step", [this] { show(Step::text); });
  buttons_[2] = addButton("submit", [this] { submit(); });
}

// Once the opening motion has ended, so that the mark's own motion shows, and the kept photos come first.
template <class Route>
void ReviewWizard<Route>::afterShow() {
  // A later show must not run the rest again, or the mark and the kept photos would be added
  // twice.
  if (!this->isFirstShow()) return;
  if constexpr (writes) {
    if (isRealVisit(params_.activate_id)) addRealMark();
  } else {
    for (const std::string& url : params_.review_info.image_review) {
      if (!url.empty()) strip_->addKept(url);
    }
  }
}

// Going back from the screen that it opened skips it.
// Whatever the upload tells from here on would act on a screen that is on its way out.
template <class Route>
void ReviewWizard<Route>::preHide() {
  // hear() tests this first, so late upload events neither move the bar nor open a screen.
  leaving_ = true;
}

template <class Route>
void ReviewWizard<Route>::afterHide() {
  this->stack().removeScene(*this);
}

template <class Route>
void ReviewWizard<Route>::addRealMark() {
  Image& mark = newImage(*this, dir + "icon_real.png");
  const Image& mascot = *mascots_[0];
  mark.place(Anchor::bottomRight, {mascot.right() - 30_h, mascot.bottom() - 20_h});
  mark.setScale(2).setAlpha(0);
  // The member may have moved on before the mark is added, so it takes its visibility from the
  // current step instead of assuming the first.
  mark.setVisible(step_ != Step::upload);
  // The mark starts twice its size and transparent, and settles at its normal size in full colour.
  mark.transitionTo({.alpha = 1, .scale = 1, .time = 700ms, .easing = easing::outElastic});
  realMark_ = mark;
}

// Only the step's own controls show, and so take touches.
template <class Route>
void ReviewWizard<Route>::show(Step step) {
  step_ = step;
  // Index i belongs to step i + 1. For Step::photos, which is 2, index 1 shows in each array; for
  // Step::upload, which is 4, just the last subtitle matches, and no mascot or button does.
  const auto number = static_cast<size_t>(step);
  for (size_t i = 0; i < mascots_.size(); ++i) mascots_[i]->setVisible(i + 1 == number);
  for (size_t i = 0; i < subtitles_.size(); ++i) subtitles_[i]->setVisible(i + 1 == number);
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setVisible(i + 1 == number);
  heading_->setVisible(step != Step::upload);
  waitHeading_->setVisible(step == Step::upload);
  xButton_->setVisible(step != Step::upload);
  // create() calls show() before afterShow() can add the mark, and many reviews have none, so the
  // weak reference is tested first.
  if (realMark_) realMark_->setVisible(step != Step::upload);
  stars_->setVisible(step == Step::stars);
  strip_->setVisible(step == Step::photos);
  textBox_->setVisible(step == Step::text);
  progress_->setVisible(step == Step::upload);
}

// Stars 1 to `number` are checked, and the score is their count: tapping the highest again keeps it.
template <class Route>
void ReviewWizard<Route>::tapStar(int number) {
  score_ = number;
  for (size_t i = 0; i < starBoxes_.size(); ++i) {
    // A tap on the third star gives number 3 and checks indexes 0, 1 and 2. The checked stars pop,
    // the others are just cleared.
    const bool checked = static_cast<int>(i) < number;
    starBoxes_[i]->setState(checked);
    if (checked) pop(i);
  }
}

// Swells a star to 1.5 and back, 100 ms each way. Both halves are kept in the same slot, so a new
// tap cancels whichever is running, and the scale is put back to 1 so that quick taps do not start
// from a half-grown star.
template <class Route>
void ReviewWizard<Route>::pop(size_t star) {
  CheckBox& box = *starBoxes_[star];
  pops_[star].cancel();
  box.setScale(1);
  pops_[star] = box.transitionTo(
      {.scale = 1.5, .time = 100ms, .easing = easing::outBack, .onComplete = [this, star, &box] {
         pops_[star] = box.transitionTo({.scale = 1, .time = 100ms, .easing = easing::outQuad});
       }});
}

template <class Route>
void ReviewWizard<Route>::askForPhoto() {
  getPopupSelect(*this, {{app_.getMessage("take_camera"), [this](int) { takePhoto(PhotoSource::camera); }},
                         {app_.getMessage("take_album"), [this](int) { takePhoto(PhotoSource::library); }}});
}

// The picture comes into a work file, so that giving up leaves nothing behind; the photo is saved under the
// name that was fixed when the camera or library opened.
template <class Route>
void ReviewWizard<Route>::takePhoto(PhotoSource source) {
  choosePhoto(app_, {.owner = *this,
                     .source = source,
                     .mayOpen =
                         [this] {
                           // Asked before the camera or library opens, so a full strip is refused
                           // before the member picks anything.
                           if (!strip_->isFull()) return true;
                           app_.alerts.show("image_up_to_six");
                           return false;
                         },
                     .destination =
                         [this] {
                           // The random part keeps apart two photos taken within the same second.
                           return FileRef{Folder::temporary,
                                          std::to_string(app_.phone.clock.secondsSinceEpoch()) + "_" +
                                              std::to_string(app_.ui.random(1, 99999)) + ".jpg"};
                         },
                     .onChosen =
                         [this](const FileRef& picked) {
                           const FileRef photo{Folder::documents, picked.name};
                           // The strip gets the bare file name, and just when the save succeeded,
                           // so it does not list a photo that was never stored.
                           if (savePhoto(app_, *this, picked, photo)) strip_->addNew(photo.name);
                         }});
}

template <class Route>
void ReviewWizard<Route>::submit() {
  const std::string text = textBox_->getText();
  // A text of length 9 is refused and one of 10 goes through. The refusal leaves the step as it
  // is, with the text still in the box.
  if (text.empty() || getLength(text) < leastLength) return app_.alerts.show("least_10_characters");
  show(Step::upload);
  upload();
}

template <class Route>
void ReviewWizard<Route>::upload() {
  // After a failed attempt the bar still has its old width. The motion is stopped before the
  // reset, as a running one would write its own width over it.
  barMotion_.cancel();
  bar_->setWidth(1);
  const RovidoNetwork::UploadListener listener{*this, [this](const RequestEvent& event) { hear(event); }};
  const std::string text = textBox_->getText();
  if constexpr (writes) {
    // A visit that does not count as real is sent with an empty id in place of the route's.
    const Id activate_id = isRealVisit(params_.activate_id) ? params_.activate_id : Id{};
    app_.RVN.uploadReview(params_.travel_info.id, activate_id, score_, text, strip_->photos(), listener);
  } else {
    app_.RVN.modifyReview(params_.review_info.id, score_, text, strip_->photos(), listener);
  }
}

template <class Route>
void ReviewWizard<Route>::hear(const RequestEvent& event) {
  if (leaving_) return;
  // An error is handled before the phase is looked at, so it ends the attempt in whichever phase
  // it comes. It carries no server message, hence the nullopt.
  if (event.isError) return uploadFailed(std::nullopt);
  switch (event.phase) {
    case RequestEvent::Phase::began: return;
    case RequestEvent::Phase::progress:
      // Without a positive estimate there is no share to work out, and zero would be a divisor, so
      // the bar stays where it is. With 300 of 1200 bytes sent it heads for a quarter of the
      // track, 120_h of 480_h.
      if (event.bytesEstimated > 0) {
        moveBar(trackLength() * static_cast<double>(event.bytesTransferred) /
                static_cast<double>(event.bytesEstimated));
      }
      return;
    case RequestEvent::Phase::ended: {
      // The end of the transfer is not yet success: the server's answer decides, and a refusal may
      // bring its own message.
      const UploadOutcome outcome = UploadOutcome::readReview(event);
      return outcome.ok ? uploaded(outcome.id) : uploadFailed(outcome.message);
    }
  }
}

// The newest share replaces whatever the bar was heading for.
template <class Route>
void ReviewWizard<Route>::moveBar(double width) {
  barMotion_.cancel();
  // Starts from the width on view, not from the last target, so an interrupted motion goes on
  // without a jump. From 100 to 300, a share of 0.5 gives 200.
  const double from = bar_->size().width;
  barMotion_ = this->stage().scheduler.animate(
      *bar_, {.time = barTime, .easing = easing::outExpo},
      [bar = bar_, from, width](double share) { bar->setWidth(from + (width - from) * share); });
}

// Everything that the member gave stays, and sending again is the member's choice.
template <class Route>
void ReviewWizard<Route>::uploadFailed(const std::optional<std::string>& message) {
  barMotion_.cancel();
  // A missing message is replaced by the general network error. The text step comes back because
  // it has the submit button, which starts a fresh upload.
  app_.alerts.showText(message.value_or(app_.getMessage("net_error")));
  show(Step::text);
}

template <class Route>
void ReviewWizard<Route>::uploaded(const Id& review_id) {
  moveBar(trackLength());
  // Set before the detail is asked for, so it holds even when that request fails.
  app_.RVN.mypage_is_reload = true;
  // The review is saved: whatever the detail's answer, the wizard must not send it again. The request goes
  // without the loading overlay, so the back key may take the wizard away before the answer, which is then
  // dropped with it.
  app_.RVN.getReviewDetail(review_id, {.owner = *this,
                                       .onOk = [this](const ReviewInfo& info) { openDetail(info); },
                                       .onErr = [this](const Failure&) { close(); }});
}

template <class Route>
void ReviewWizard<Route>::openDetail(const ReviewInfo& info) {
  if constexpr (!writes) {
    // The opener is told before the detail covers the wizard, because the wizard is removed once
    // hidden. The callback may be empty.
    if (params_.callBack) params_.callBack();
  }
  this->stack().go(routes::ReviewDetail{.info = info});
}

template <class Route>
void ReviewWizard<Route>::close() {
  // backScene() acts on the stack, not on this wizard, so if another screen is on top, nothing is
  // closed.
  if (this->stack().top() == this) this->stack().backScene();
}

// The member templates are defined in this source file, so the two routes are instantiated here
// for the rest of the program to link against. A further route would need its own line.
template class ReviewWizard<routes::WriteReview>;
template class ReviewWizard<routes::ModifyReview>;

}  // namespace rovido::scenes
