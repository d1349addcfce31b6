/*
 * Shows one tour and drives what can be done with it. create lays out the header from top to
 * bottom, since each part hangs on the one above, and the header's final height sets the line at
 * which it stops climbing. frame then compares the scroll position with that line and lets the
 * header follow, pins it or releases it. A tap on the gauge leads to the gift sheet or, through
 * the info page, to startTour; starting, claiming and checking in all end in refreshInfo, which
 * replaces info_ and rebuilds the gauge and the rows.
 */
#include "scenes/stamp/stamp_detail.h"

#include "components/cards/card.h"
#include "components/cards/card_parts.h"
#include "components/gates.h"
#include "components/open_item.h"
#include "components/save_toggle.h"
#include "components/share_sheet.h"
#include "managers/permission_manager.h"
#include "managers/published.h"
#include "managers/tracking_manager.h"
#include "routes/map.h"
#include "scenes/stamp/gift_sheet.h"
#include "ui/buttons.h"

namespace rovido::scenes {
namespace {

double gaugeHeight() { return 70_h; }
double rowHeight() { return 260_h; }
double rowGap() { return 10_h; }
// Of the header, what stays on screen once it has climbed as far as it goes: the gauge, and what is above it.
double pinnedHeight() { return 192_h; }
double titleTop() { return 110_h; }

Motion headerMotion(Motion motion) {
  motion.easing = easing::outQuart;
  return motion;
}

struct GaugeColours {
  Color frame;
  Color field;
  Color bar;
};

GaugeColours coloursOf(StampGauge::Look look) {
  switch (look) {
    case StampGauge::Look::active: {
      constexpr Color field = rgb(255, 189, 176);
      // The frame is the field's colour at 95 % of each channel, a shade darker.
      return {{field.red * 0.95, field.green * 0.95, field.blue * 0.95}, field, COLOR::PRIMARY_DEEP};
    }
    case StampGauge::Look::done: {
      constexpr Color shade{0.7, 0.7, 0.7};
      return {shade, shade, shade};
    }
    // A full gauge leaves the switch for the single colour below, so frame, field and bar look
    // like one solid block.
    case StampGauge::Look::full: break;
  }
  return {COLOR::PRIMARY_DEEP, COLOR::PRIMARY_DEEP, COLOR::PRIMARY_DEEP};
}

}  // namespace

void StampDetail::create() {
  tabBar = TabBarMode::enabled;
  newBackdrop(*this, COLOR::BACKGROUND);
  scroll_ = &getScrollView(
      *this, {.frame = {0, 0, screen().w, screen().h}, .bottomPadding = 2 * SCALE::SCROLL_BOTTOM_PADDING});

  // Added after the scroll view so that the header covers the rows passing beneath it; the two
  // rectangles come first inside it, as a ground for the texts.
  titleGroup_ = &add();
  // The height of 1 is provisional: the real one is known once the gauge has been placed.
  titleBg_ = &titleGroup_->add<Rectangle>(Size{screen().w, 1}, COLOR::BACKGROUND_IMAGE);
  titleLine_ = &titleGroup_->add<Rectangle>(Size{screen().w, 1}, COLOR::REVIEW_FRAME_STROKE);
  addTitles();
  addFunctionalGroup();
  addGauge();
  const double headerHeight = checkInGaugeGroup_->y() + gaugeHeight() / 2 + 10_h;
  titleBg_->setSize({screen().w, headerHeight});
  titleBg_->place(Anchor::topLeft, {0, 0});
  titleLine_->place(Anchor::bottomLeft, {0, headerHeight});
  // With a header of 500_h this is -308_h: moved up that far, its lowest 192_h remain on screen,
  // with the gauge from 112_h to 182_h.
  pinLine_ = -(headerHeight - pinnedHeight());

  addCornerButtons();

  travelGroup_ = &scroll_->content().add();
  travelGroup_->setPosition({screen().centerX, headerHeight + 10_h});
  refreshTravelGroup();
  refreshGauge();

  frameTicket_ = app.runtime.eventUpdate(*this, [this] { frame(); });
  app.tracking.CERTIFICATION_CALLBACK.listen(hook_, [this] { refreshInfo(); });
}

void StampDetail::addTitles() {
  title_ = &titleGroup_->add();
  title_->setPosition({screen().centerX, titleTop()});
  const auto addTitle = [this](double width) -> Text& {
    Text& title = getFixWidthText(*title_, {.text = info_.title,
                                            .width = width,
                                            .fontSize = FONT_SIZE::TITLE_COURSE_DETAIL,
                                            .min_fontSize = 16,
                                            .color = COLOR::TITLE_COURSE_DETAIL});
    title.place(Anchor::top, {});
    return title;
  };
  wideTitle_ = &addTitle(screen().w * 0.85);
  // Both titles have their top edge at the group's origin, so they can swap without a jump; the
  // short one leaves 120_h on either side for the corner buttons.
  shortTitle_ = &addTitle(screen().w - 240_h);
  shortTitle_->setVisible(false);
}

void StampDetail::addFunctionalGroup() {
  Text& subtitle = getFixWidthText(*titleGroup_, {.text = info_.title_sub,
                                                  .width = screen().w * 0.85,
                                                  .fontSize = FONT_SIZE::TITLE_SUB_COURSE_DETAIL,
                                                  .color = COLOR::TITLE_SUB_COURSE_DETAIL});
  // The wide title's bottom counts from its group's origin, hence the added titleTop(): a title
  // 60_h tall puts the subtitle at 110 + 60 + 30 = 200_h.
  subtitle.place(Anchor::top, {screen().centerX, titleTop() + wideTitle_->bottom() + 30_h});

  functionalGroup_ = &titleGroup_->add();
  Group& btn_local = newButton(*functionalGroup_, G_IMG_DIR + "course_detail/btn_map", [this] { openMap(); });
  btn_like_ = &newSaveToggle(*functionalGroup_, app, SaveKind::stamp, info_.id);
  btn_like_->setRight(btn_local.left() - 20_h).setCenterY(btn_local.centerY());
  placeRightOf(newButton(*functionalGroup_, G_IMG_DIR + "content_detail/btn_share", [this] { share(); }),
               btn_local, 20_h);
  // Centres the row on the map button, so different widths of the save and share buttons do not
  // push it aside.
  functionalGroup_->setX(screen().centerX - btn_local.centerX());
  functionalGroup_->setTop(subtitle.bottom() + 50_h);
}

void StampDetail::addGauge() {
  checkInGaugeGroup_ = &titleGroup_->add();
  checkInGaugeGroup_->setPosition({screen().centerX, functionalGroup_->bottom() + 30_h + gaugeHeight() / 2});
  // The action sits on the group and not on its children, so it survives refreshGauge, which
  // removes them.
  setAction(*checkInGaugeGroup_, [this] { onGaugeTap(); });
}

void StampDetail::addCornerButtons() {
  Group& back = getBackButton(*this, BackButton::arrow);
  back.place(Anchor::topLeft, {0, 0});
  backButtonHeight_ = back.height();
  newButton(*this, G_IMG_DIR + "stamp_detail/btn_info", [this] {
    openInfoPage();
  }).place(Anchor::topRight, {screen().w, 0});
}

void StampDetail::refreshGauge() {
  // Kept in a member because onGaugeTap acts on the state that was last drawn.
  gauge_ = stampGauge(info_);
  Group& gauge = *checkInGaugeGroup_;
  gauge.removeChildren();
  const GaugeColours colours = coloursOf(gauge_.look);
  gauge.add<Rectangle>(Size{600_w, gaugeHeight()}, colours.frame);
  // Two units smaller than the frame, which leaves a border of 1 on each side.
  const Size field{600_w - 2, gaugeHeight() - 2};
  gauge.add<Rectangle>(field, colours.field);
  if (gauge_.ratio > 0) {
    gauge.add<Rectangle>(Size{field.width * gauge_.ratio, field.height}, colours.bar)
        .place(Anchor::left, {-field.width / 2, 0});
  }

  const std::string counterText =
      "(" + std::to_string(gauge_.count) + "/" + std::to_string(gauge_.total) + ")";
  Text& counter = gauge.add<Text>(TextOptions{.text = counterText, .fontSize = 14, .color = white});
  counter.place(Anchor::right, {field.width / 2 - 20_h, 0});
  counter.setAlpha(0.8).setVisible(gauge_.showsCounter);
  // The label is centred, so the counter's width and its 20_h margin come off both sides.
  if (gauge_.label) {
    getFixWidthText(gauge, {.text = app.getMessage(*gauge_.label),
                            .width = field.width - 40_h - 2 * counter.width(),
                            .fontSize = 15,
                            .color = white});
  }
}

void StampDetail::refreshTravelGroup() {
  travelGroup_->removeChildren();
  double top = 0;
  for (const StampChildInfo& place : info_.child_travels) {
    Group& row = travelGroup_->add();
    row.setPosition({0, top + rowHeight() / 2});
    addTravelRow(row, place);
    top += rowHeight() + rowGap();
  }
  // The last row has no gap after it: three places give 3 * 270 - 10 = 800_h.
  const double rows = info_.child_travels.empty() ? 0 : top - rowGap();
  scroll_->setScrollLength(travelGroup_->y() + rows);
}

void StampDetail::addTravelRow(Group& row, const StampChildInfo& place) {
  const Size card{600_w, rowHeight()};
  PRV::newOutLineBg(row, card);
  newWebImage(row, app,
              {.url_image = place.image_thumbnail,
               .size = {card.width, 180_h - 1},
               .is_justView = true,
               .is_icon = true})
      .place(Anchor::top, {0, -card.height / 2});

  // The band under the picture runs from 180_h to 260_h of the card; its middle is at 220_h, which
  // is 90_h below the card's centre.
  const double bandMiddle = -card.height / 2 + (180_h + card.height) / 2;
  auto& distance =
      getDistance(row, {.distance = PRV::distanceTo(app, place.position), .icon_style = IconStyle::black});
  distance.place(Anchor::right, {card.width / 2 - 20_h, bandMiddle});
  // A hidden distance takes no room from the title.
  const double distanceWidth = distance.isVisible() ? distance.width() : 0;
  getFixWidthText(row, {.text = place.title,
                        .width = card.width - 40_h - distanceWidth,
                        .fontSize = 15,
                        .align = Align::left,
                        .color = COLOR::TITLE_COURSE_DETAIL})
      .place(Anchor::left, {-card.width / 2 + 20_h, bandMiddle});

  if (place.is_checkin) {
    const Point stampAt{card.width / 2 - 12_h, 0};
    if (place.image_stamp.empty()) {
      newImage(row, G_IMG_DIR + "stamp_detail/icon_checkin.png").place(Anchor::right, stampAt);
    } else {
      newWebImage(
          row, app,
          {.url_image = place.image_stamp, .size = {168_h, 168_h}, .is_justView = true, .bg_alpha = 0})
          .place(Anchor::right, stampAt);
    }
  }
  setAction(row, [this, id = place.id] { openContent(app, id); });
}

void StampDetail::beganShow() {
  app.RVN.hit(ElementType::stamp, info_.id);
  btn_like_->refresh();
}

void StampDetail::afterShow() { infoPageOpened_ = false; }

// Ends both the check-in listener and the frame updates, so that neither works on a screen being
// taken down.
void StampDetail::beganRemove() {
  hook_.renew();
  if (frameTicket_) app.runtime.expire(*frameTicket_);
}

void StampDetail::refreshInfo() {
  app.RVN.getStampDetail(
      info_.id, info_.target_stamp_history_id,
      {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = [this](const StampInfo& fresh) {
         // Assigns into the same object, so references to it, such as the one an open gift sheet
         // holds, see the new tour.
         info_ = fresh;
         refreshTravelGroup();
         refreshGauge();
       }});
}

void StampDetail::onGaugeTap() {
  switch (gauge_.tap) {
    case StampGauge::Tap::gift:
      return requestGift(*this, app,
                         {.gift_id = gauge_.gift_id, .tour = info_, .afterClaim = [this] { refreshInfo(); }});
    case StampGauge::Tap::start: return startFlow();
    case StampGauge::Tap::none: return;
  }
}

void StampDetail::startFlow() {
  if (requireMember(app)) openInfoPage();
}

void StampDetail::openInfoPage() {
  // A second tap before the page covers the button would open it twice; afterShow clears the flag
  // when this screen is back.
  if (infoPageOpened_) return;
  infoPageOpened_ = true;
  // The page may outlive this screen in a stack that is being emptied; the tour it starts is this one's.
  const Callback<> start{*this, [this] { startTour(); }};
  stack().go(routes::StampInfoPage{.info = info_, .startCallBack = [start] { start(); }});
}

void StampDetail::startTour() {
  // Asked here as well because the info button opens the page without asking for membership.
  if (!requireMember(app)) return;
  app.RVN.beganStamp(
      info_.id,
      {.owner = *this,
       .hold = app.LoadingLayer.hold(),
       .onOk =
           [this] {
             refreshInfo();
             app.published.refreshStampList();
           },
       .onErr = [this](const Failure& failure) { app.alerts.showText(failure.words(app.translate)); }});
}

void StampDetail::openMap() {
  // A map already in the stack is not opened a second time.
  if (stack().getParam<routes::MapStamp>()) return;
  Hold hold = app.LoadingLayer.hold();
  // When the permission is not there yet, the phone asks for it, and the overlay goes at once.
  if (!app.permissions.requestPermission(Permission::ACCESS_COARSE_LOCATION)) return;
  stack().go(routes::MapStamp{.id = info_.id, .title = info_.title}, {.hold = std::move(hold)});
}

void StampDetail::share() {
  showShare(app, {.share_type = ShareType::stamp,
                  .id = info_.id,
                  .title = info_.title,
                  .description = info_.info_overview});
}

void StampDetail::frame() {
  const double y = scroll_->getContentPosition();
  // The position falls below zero as the list moves up. While the header is pinned and the list is
  // still past the line, nothing is done; at a position above the line an unpinned header simply
  // takes the list's y.
  if (y < pinLine_ && !is_top_) {
    pin();
  } else if (y > pinLine_ && is_top_) {
    unpin();
  } else if (!is_top_) {
    titleGroup_->setY(y);
  }
}

void StampDetail::pin() {
  // A fast fling can jump past the line between two frames, so the header is set exactly on it.
  titleGroup_->setY(pinLine_);
  titleMotion_.cancel();
  buttonsMotion_.cancel();
  buttonsMotion_ = functionalGroup_->transitionTo(headerMotion({.alpha = 0, .time = 50ms}));
  // Level with the back button.
  const double top = -pinLine_ + backButtonHeight_ / 2 - shortTitle_->height() / 2;
  // The title's y is relative to a header that now stands at pinLine_, so subtracting that line
  // above turns the wanted screen position into a local one.
  titleMotion_ = title_->transitionTo(headerMotion({.y = top, .time = 150ms}));
  shortTitle_->setVisible(true);
  wideTitle_->setVisible(false);
  is_top_ = true;
}

void StampDetail::unpin() {
  // A motion still running from pin would compete with the new one for the same property.
  titleMotion_.cancel();
  buttonsMotion_.cancel();
  titleMotion_ = title_->transitionTo(headerMotion({.y = titleTop(), .time = 150ms}));
  buttonsMotion_ = functionalGroup_->transitionTo(headerMotion({.alpha = 1, .time = 150ms}));
  wideTitle_->setVisible(true);
  shortTitle_->setVisible(false);
  // From the next frame on, frame moves the header with the list again.
  is_top_ = false;
}

}  // namespace rovido::scenes
