/*
 * Builds the settings menu as four sections of rows in one scrolling list and gives the rows their
 * actions. A row either opens its screen directly or, where the screen needs a list from the
 * server, goes through openWithList(), which fetches first and opens after. The badge on the
 * notice row is made hidden by addServiceSection() and switched by afterShow() once the count is
 * known. The list and the badge are held weakly, so each is tested before use.
 */
#include "scenes/settings/setting.h"

#include "base/address.h"
#include "managers/restart.h"
#include "managers/unconfirm_manager.h"
#include "routes/account.h"
#include "routes/pages.h"
#include "ui/dialogs.h"
#include "ui/list_view.h"

namespace rovido::scenes {

void Setting::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("my_settings")});
  auto& list =
      getScrollView(frame.body, {.frame = frame.bodyArea(), .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING});
  // Stopped from the start; beganShow() and beganHide() then switch it with the screen.
  list.stopHistory();
  list_ = list;
  // This object is gone when create() returns, so no row's action may keep a reference to it. The
  // order of the calls below is the order on the screen.
  SettingsRows rows(list.content());
  addAccountSection(rows);
  addServiceSection(rows);
  addSupportSection(rows);
  addLeavingSection(rows);
}

void Setting::beganShow() {
  if (list_) list_->startHistory();
  app.ui.widgets.clearKeyboardFocus();
}

void Setting::afterShow() {
  // Not limited to the first show, so the badge follows the count again after a visit to the
  // notices: a count of 1 shows it, 0 hides it.
  app.unconfirm.refresh({*this, [this] {
                           if (noticeBadge_) noticeBadge_->setVisible(app.unconfirm.unconfirmed().notice > 0);
                         }});
}

void Setting::beganHide() {
  if (list_) list_->stopHistory();
}

void Setting::addAccountSection(SettingsRows& rows) {
  const UserInfo& user = app.USER_INFO;
  rows.addCaption(app.getMessage("setting_account"));
  rows.addValueRow(app.getMessage("user_id"), user.isFacebookUser() ? "FACEBOOK LOGIN" : user.user_id.text);
  // Someone logged in through Facebook sees a fixed text for the id and gets no row for changing a
  // password.
  if (!user.isFacebookUser()) {
    rows.addArrowRow(app.getMessage("setting_password"), [this] { stack().go(routes::ChangePass{}); });
  }
  rows.addArrowRow(app.getMessage("alram"),
                   [this] { openWithList(&RovidoNetwork::getPushList, &routes::SettingPush::push_info); });
  rows.addArrowRow(app.getMessage("app_setting"), [this] { stack().go(routes::SettingApp{}); });
  rows.addArrowRow(app.getMessage("language"), [this] { stack().go(routes::SettingLanguage{}); });
}

void Setting::addServiceSection(SettingsRows& rows) {
  rows.addCaption(app.getMessage("service_info"));
  const SettingRow notice = rows.addArrowRow(app.getMessage("notice"), [this] {
    openWithList(&RovidoNetwork::getNoticeList, &routes::Notice::notice_info);
  });
  Image& badge = newImage(notice.row, G_IMG_DIR + "mypage/icon_bedge.png");
  badge.place(Anchor::left, {notice.label.right() + 8_h, notice.label.y()});
  // Nothing is known of unread notices yet; the answer in afterShow() decides.
  badge.setVisible(false);
  noticeBadge_ = badge;
  rows.addValueRow(app.getMessage("setting_version"), "v" + app.RVN.ARCHITECT_INFO.version);
}

void Setting::addSupportSection(SettingsRows& rows) {
  rows.addCaption(app.getMessage("custom_supot"));
  rows.addArrowRow(app.getMessage("setting_tutorial"), [this] { stack().go(routes::SettingTutorial{}); });
  rows.addArrowRow(app.getMessage("faq"),
                   [this] { openWithList(&RovidoNetwork::getFaqList, &routes::Faq::faq_info); });
  rows.addArrowRow(app.getMessage("contact_us"),
                   [this] { stack().go(routes::Contact{}, {.tran = Transition::upOveray}); });
  rows.addArrowRow(app.getMessage("conditions"), [this] { openTerms(); });
}

void Setting::addLeavingSection(SettingsRows& rows) {
  rows.addCaption("");
  // Rows from addValueRow() are given no action, so both rows here get theirs through setAction().
  // Logging out asks first, while deleting the account goes on to a screen of its own.
  const SettingRow logOutRow = rows.addValueRow(app.getMessage("setting_log_out"), "");
  setAction(logOutRow.row, [this] {
    showConfrm(*this, {.text = app.getMessage("logout"), .okCallBack = [this] { logOut(); }});
  });
  const SettingRow leaveRow = rows.addValueRow(app.getMessage("setting_delete_account"), "");
  setAction(leaveRow.row, [this] { stack().go(routes::Leave{}, {.tran = Transition::upOveray}); });
}

// The two member pointers settle the types: getFaqList with routes::Faq::faq_info makes Route the
// questions' route and Item its record, and a fetch that does not match the list will not compile.
// Route must be constructible without arguments, since it is filled afterwards. A failure leaves
// the user on the menu without a message.
template <class Route, class Item>
void Setting::openWithList(void (RovidoNetwork::*fetch)(Reply<FirstThousand<Item>>),
                           std::vector<Item> Route::*list) {
  (app.RVN.*fetch)({.owner = *this,
                    .hold = app.LoadingLayer.hold(),
                    .onOk =
                        [this, list](FirstThousand<Item> items) {
                          Route route;
                          route.*list = std::move(items);
                          stack().go(std::move(route));
                        },
                    .onErr = ignoreFailure});
}

// The page takes off the overlay that is shown for it.
void Setting::openTerms() {
  // Put together at each tap from the language then in use: a key of "en" gives the path
  // /agreement/en/agreement_mobile.html.
  const std::string url =
      addressOn(app.settings.payHost, "/agreement/" + app.langKey() + "/agreement_mobile.html");
  stack().go(routes::Webview{.url = url, .title = app.getMessage("conditions")},
             {.tran = Transition::upOveray, .hold = app.LoadingLayer.hold()});
}

// Local data is reset only by the restart that follows the server's consent. After a failure
// nothing has changed here, and the user is told so.
void Setting::logOut() {
  app.RVN.logOut(
      {.owner = *this,
       .hold = app.LoadingLayer.hold(),
       .onOk = [this] { app.restart.softRestart({.resetsLocalData = true}); },
       .onErr = [this](const Failure&) { showAlert(*this, {.text = app.getMessage("net_error")}); }});
}

}  // namespace rovido::scenes
