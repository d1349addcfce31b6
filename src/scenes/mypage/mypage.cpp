/*
 * Builds the user's page: onboarding for a guest, or a scrolling body with profile, shortcuts and
 * bookings for a member. Before either, it registers callbacks in shared services, which set
 * badges and redraw the page with fresh data; the handles they use are weak and stay empty for a
 * guest, so the callbacks then change nothing on view. The saved items and stamp runs first ask
 * the server for counts and open their screen if there is something in it.
 */
#include "scenes/mypage/mypage.h"

#include "components/onboarding.h"
#include "components/profile_image.h"
#include "managers/published.h"
#include "routes/order.h"
#include "routes/settings.h"
#include "routes/stamp.h"
#include "ui/dialogs.h"
#include "ui/list_view.h"
#include "ui/tab_bar.h"

namespace rovido::scenes {
namespace {

// The two numbers from calcAnalisys() name the file: 3 and 1 give result_3_1.png. Without scores
// it is result_default.png.
std::string tendencyPicture(const std::optional<std::vector<double>>& scores) {
  const std::string stem = G_IMG_DIR + "analysis/result/result_";
  if (!scores) return stem + "default.png";
  const auto [first, second] = calcAnalisys(*scores);
  return stem + std::to_string(first) + "_" + std::to_string(second) + ".png";
}

}  // namespace

void Mypage::create() {
  tabBar = TabBarMode::enabled;
  publish();
  if (app.USER_INFO.isGuest()) {
    newBackdrop(*this, white);
    newOnboarding(*this, app, {.bottomInset = SCALE::MENU_HEIGHT});
  } else {
    createMemberPage();
  }
}

void Mypage::beganShow() { app.unconfirm.refresh(); }

void Mypage::publish() {
  // Set so that the first call of getMyPageLatestInfo() on a member page does its work.
  app.RVN.mypage_is_reload = true;
  app.published.getMyPageLatestInfo = {*this, [this] { getMyPageLatestInfo(); }};
  app.unconfirm.setBadge = {*this, [this](Badge kind) {
                              if (const auto button = buttonOf(kind)) button->setNew();
                            }};
  app.unconfirm.unBadge = {*this, [this](Badge kind) {
                             if (const auto button = buttonOf(kind)) button->unSet();
                           }};
}

void Mypage::createMemberPage() {
  newBackdrop(*this, COLOR::BACKGROUND);
  ListView& scroll_mypage = getScrollView(
      *this, {.frame = {0, 0, screen().w, screen().h}, .bottomPadding = 2 * SCALE::SCROLL_BOTTOM_PADDING});
  // Published as the page's own: the tab bar follows it, and it goes with this page and no other.
  tabBarList = scroll_mypage;
  const UserProfileInfo user{.user_id = app.USER_INFO.user_id,
                             .nickname = app.USER_INFO.nickname.value_or("")};
  body_ = scroll_mypage.content().add<ProfileBody>(app, ProfileBodyOptions{.user = user});
  addTopButtons();
  drawTendencyBadge();
  // The callback puts the badge in front again. It reads tendencyBadge_ when it runs, because
  // drawTendencyBadge() replaces the badge.
  profilePicture_ = add<ProfilePicture>(app, *body_, [this] {
    if (tendencyBadge_) tendencyBadge_->toFront();
  });
  body_->setPictureAction([this] { profilePicture_->openChooser(); });
  addShortcuts();
  addBookingsRow();
}

void Mypage::addTopButtons() {
  const double y = SCALE::SCENE_TITLE_HEIGHT / 2;
  // The arrow rewinds the tab bar instead of closing this page on its stack.
  getBackButton(*body_, BackButton::arrow, [this] {
    if (app.ui.MENU) app.ui.MENU->rewind();
  }).place(Anchor::left, {0, y});
  btn_setting_ =
      body_->add<BadgeButton>(G_IMG_DIR + "mypage/btn_setting", [this] { stack().go(routes::Setting{}); });
  btn_setting_->setRight(screen().w).setY(y);
  btn_history_ =
      body_->add<BadgeButton>(G_IMG_DIR + "mypage/btn_alram", [this] { stack().go(routes::Alram{}); });
  // Placed from the setting button's left edge, so that one must be in position first.
  btn_history_->setRight(btn_setting_->left()).setY(y);
}

void Mypage::drawTendencyBadge() {
  // A reload draws the badge again, and without this the old one would stay beside the new.
  if (tendencyBadge_) tendencyBadge_->remove();
  Group& badge = body_->add();
  newImage(badge, G_IMG_DIR + "analysis/result/bg_icon.png");
  newImage(badge, tendencyPicture(app.published.ANALYSIS));
  badge.setScale(0.75).setPosition({body_->picture->right() - 6_h, body_->picture->bottom() - 24_h});
  setAction(badge, [this] { app.go(routes::Analysis{}); });
  tendencyBadge_ = badge;
}

void Mypage::addShortcuts() {
  const Size cell{screen().w / 3, 150_h};
  Group& bar = body_->addRow(cell.height);
  const auto addColumn = [&](int index, const std::string& icon, std::string_view labelKey,
                             Color color) -> Group& {
    Group& column = bar.add();
    // Centres the column in its third: index 1 gives w / 3 * 1.5, the middle of the screen.
    column.setPosition({cell.width * (index + 0.5), cell.height / 2});
    newHitArea(column, cell);
    newImage(column, G_IMG_DIR + "mypage/btn_mypage_" + icon + ".png", {0, -20_h});
    getFixWidthText(
        column, {.text = app.getMessage(labelKey), .width = cell.width * 0.9, .fontSize = 12, .color = color})
        .setY(34_h);
    return column;
  };
  setAction(addColumn(0, "bookmark", "bookmark", COLOR::TITLE_COLOR), [this] { openSavedItems(); });
  setAction(addColumn(1, "stamp", "stamp_tour", COLOR::TITLE_COLOR), [this] { openStampRuns(); });
  addColumn(2, "giftbox", "stamp_giftbox", grey(190));
}

void Mypage::addBookingsRow() {
  const Action openBookings = [this] { stack().go(routes::SaleList{}); };
  Group& row = body_->addRow(96_h);
  addLabelAndArrow(row,
                   {row.childBounds(), "booking_contents", G_IMG_DIR + "setting/btn_arrow", openBookings});
  setAction(row, openBookings);
}

void Mypage::openSavedItems() {
  const auto open = [this](const ArchiveSummary& saved) {
    openUnlessEmpty(routes::Archive{saved}, saved.total(), "zero_archive");
  };
  app.RVN.getArchiveInfo(
      {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = open, .onErr = ignoreFailure});
}

void Mypage::openStampRuns() {
  const auto open = [this](const StampHistoryCounts& runs) {
    openUnlessEmpty(routes::MyStamp{runs}, runs.ing + runs.end, "zero_stamp");
  };
  app.RVN.getStampHistory({.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = open});
}

// Goes to the route if count is above zero; otherwise the user stays here and sees an alert with
// the text for emptyKey.
template <class Route>
void Mypage::openUnlessEmpty(Route route, int count, std::string_view emptyKey) {
  if (count > 0) return stack().go(std::move(route));
  showAlert(*this, {.text = app.getMessage(emptyKey)});
}

void Mypage::getMyPageLatestInfo() {
  // Reads and clears the flag in one step, so a second call does nothing until it is set again.
  // Without a body the test stops early and the flag stays set.
  if (!body_ || !std::exchange(app.RVN.mypage_is_reload, false)) return;
  drawTendencyBadge();
  body_->reload();
}

// Any kind other than notice goes to the history button. The handle is empty where no member page
// was built.
Weak<BadgeButton> Mypage::buttonOf(Badge kind) const {
  return kind == Badge::notice ? btn_setting_ : btn_history_;
}

}  // namespace rovido::scenes
