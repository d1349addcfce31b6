/*
 * Shows queued check-in records one at a time, as a popup that slides in over the current scene.
 * request decides whether the popup may show, must wait for the banner or has to give way. show
 * then builds the contents, starts the slide and hangs the follow-up work on onScreen_, which ends
 * when the popup starts to leave. The back key and the close button lead to hide, the other
 * buttons through leavingTo.
 */
#include "managers/pop_manager.h"

#include "managers/scene_link.h"
#include "routes/account.h"
#include "routes/review.h"
#include "store/stores.h"
#include "ui/buttons.h"
#include "ui/images.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

constexpr double backdropAlpha = 0.7;

void addSpeechBubble(Group& visual, double top, const std::string& words) {
  Image& box = newImage(visual, G_IMG_DIR + "checkin/textbox.png");
  box.setY(top - 30_h + box.height() * 0.3);
  getFixWidthHeightText(
      visual, {.text = words, .width = box.width() * 0.75, .height = box.height() * 0.5, .fontSize = 16})
      .setY(box.y() - 14_h);
}

}  // namespace

PopManager::PopManager(Ui& ui, SceneLink& SL) : NoticeManager(ui, screen().actualH), SL_(SL) {}

void PopManager::request(PermitAlarm permit, SlidingNotice& banner) {
  if (!permit.pop) return withdraw();
  if (isShowing()) return holdBackKey();
  if (!banner.isShowing()) return show();
  // With nothing queued the banner need not make way, and one that is already leaving is left to
  // finish for a later request.
  if (queue.length() == 0 || banner.isAnimateHiding()) return;
  // Asked again after the banner's slide, with a fresh permit, since the scene may have changed in
  // the meantime.
  banner.hide({*this, [this, &banner] { request(ui_.currentScene->permitAlarm(), banner); }});
}

void PopManager::show() {
  const CheckinPopupRecord* record = takeRecord();
  if (!record) return;
  holdBackKey();

  backdrop_ = newBackdrop(*group, black).setAlpha(backdropAlpha);
  addTexts(record->certificated.title);
  DisplayObject& visual = addVisual(record->type).setAlpha(0).setScale(0.01);
  addButtons(*record);
  Group& close = newLightCloseButton(*group, [this] { hide(); });
  close.place(Anchor::topLeft, {}).setVisible(false);

  slideIn([this, &visual, &close] {
    const auto grow = [&visual](double share) {
      // outElastic overshoots: a share of 1.1 gives the scale 0.01 + 0.99 * 1.1 = 1.099, while the
      // alpha is held at 1. A share of 0 gives the 0.01 that the visual was built with, so the
      // start does not jump.
      visual.setAlpha(std::min(share, 1.0)).setScale(0.01 + 0.99 * share);
    };
    // Owned by onScreen_, which forceHide renews before it removes the children, so the references
    // to visual and close are not used after them.
    ui_.scheduler.animate(onScreen_, {.time = 700ms, .easing = easing::outElastic}, grow,
                          [&close] { close.setVisible(true); });
  });
  // Where native widgets have made way, their holes would show through.
  const auto followCover = [this] {
    if (backdrop_) backdrop_->setAlpha(coversNativeWidgets() ? 1 : backdropAlpha);
  };
  // Called after slideIn, which lays the cover, and then again as each frame ends.
  followCover();
  ui_.frameEnded.listen(onScreen_, followCover);
}

// A screen may open or go beneath the popup, by a push message or a restart; the key must still close it.
void PopManager::holdBackKey() {
  SceneObject* top = ui_.currentScene ? ui_.currentScene->top() : nullptr;
  // A popup on its way out has released the key and must not take it back. While the top screen is
  // the same its action stays; a new top screen gets its own in place of the old one.
  if (!top || isAnimateHiding() || (backKeyAction_ && top == backKeyScreen_.get())) return;
  backKeyScreen_ = *top;
  backKeyAction_ = top->addBackKeyAction([this] { hide(); });
}

void PopManager::addTexts(const std::string& title) {
  const double width = screen().w - 120_w;
  Text& place = getFixWidthText(*group, {.text = title,
                                         .width = width,
                                         .font = FONT::BOLD,
                                         .fontSize = FONT_SIZE::SCENE_TITLE,
                                         .color = white});
  place.place(Anchor::top, {screen().centerX, 200_h});
  // Takes the title's size as it came out of the fitting, so that the two lines match.
  Text& complete = getFixWidthText(*group, {.text = ui_.getMessage("checkin_complete"),
                                            .width = width,
                                            .fontSize = place.fontSize(),
                                            .color = white});
  placeBelow(complete, place, 20_h).setX(screen().centerX);
}

DisplayObject& PopManager::addVisual(CheckinPopupRecord::Type type) {
  using enum CheckinPopupRecord::Type;
  Group& visual = group->add();
  Image& picture = newImage(visual, G_IMG_DIR + (type == stamp ? "checkin/stamp.png" : "checkin/visual.png"));
  if (type == possible) {
    addSpeechBubble(visual, picture.setY(30_h).top(), ui_.getMessage("stamp_possible_message"));
  }
  return visual.setPosition(screen().center());
}

void PopManager::addButtons(const CheckinPopupRecord& record) {
  const Size size{screen().w - 160_w, 100_h};
  // Copied out of the record, as is the tour's id below, because leavingTo drops the record before
  // the next screen opens.
  const routes::WriteReview wizard{.travel_info = record.certificated, .activate_id = record.activate_info};
  auto& review = group->add<LabelButton>(
      LabelButtonOptions{.label = ui_.getMessage("popup_checkin_write_review_button_label"),
                         .size = size,
                         .action = leavingTo([this, wizard] { ui_.currentScene->go(wizard); })});
  review.place(Anchor::bottom, {screen().centerX, screen().h - 192_h});
  if (!record.can_start_stamp) return;

  const auto openTour = [this, id = record.can_start_stamp] { SL_.moveScene(ElementType::stamp, id); };
  auto& tour = group->add<LabelButton>(LabelButtonOptions{.label = ui_.getMessage("go_ to_stamptour"),
                                                          .size = size,
                                                          .fill = grey(138),
                                                          .action = leavingTo(openTour)});
  placeBelow(tour, review, 30_h).setX(screen().centerX);
}

Action PopManager::leavingTo(Action open) {
  return [this, open = std::move(open)] {
    // At once instead of sliding, and before the guest test: the popup goes for guests too, and
    // its record does not return to the queue.
    forceHide();
    if (ui_.stores.USER_INFO.isGuest()) return ui_.currentScene->go(routes::Login{});
    open();
  };
}

}  // namespace rovido
