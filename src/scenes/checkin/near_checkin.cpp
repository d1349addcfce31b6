/*
 * Stacks a web map, a link row and a table of nearby places, each positioned from the lower edge
 * of the one above. Every show reloads the table: the server's answer is filtered by the distance
 * from the user's present position, and places_ and the table rows are filled in step, so that an
 * index means the same in both. The map is switched off when the screen is left or a link is
 * followed, and on again in afterShow.
 */
#include "scenes/checkin/near_checkin.h"

#include "components/cards/place_row.h"
#include "components/gates.h"
#include "components/map_addresses.h"
#include "components/open_item.h"
#include "managers/location_manager.h"
#include "ui/format.h"
#include "ui/native_page.h"

namespace rovido::scenes {
namespace {

constexpr double reachMetres = 5000;

}  // namespace

void NearCheckin::create() {
  auto& frame =
      newScreenFrame(*this, {.title = app.getMessage("my_near_checkin"), .button = BackButton::close});
  const Rect mapArea = Rect::at({0, frame.bodyArea().top + SCALE::SCROLL_CONTENT_GAP}, {screen().w, 500_h});
  frame.body.add<Rectangle>(mapArea.size(), grey(242)).setPosition(mapArea.center());
  map_ = newWebPanel(*this, frame.body, mapArea);
  map_->request(localMapAddress(app));

  const double listTop =
      addLinkRow(frame.body, mapArea.bottom + SCALE::SCROLL_CONTENT_GAP).bottom() + SCALE::SCROLL_CONTENT_GAP;
  list_ = getTableView(
      frame.body,
      {.frame = {0, listTop, screen().w, screen().h}, .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING},
      [this](Group& row, size_t index) { renderRow(row, index); });
}

// The page keeps the place it was first shown at; the list follows the user.
void NearCheckin::afterShow() {
  if (isFirstShow()) map_->request(localMapAddress(app));
  map_->setVisible(true);
  reload();
}

void NearCheckin::beganHide() { map_->setVisible(false); }

Group& NearCheckin::addLinkRow(Group& parent, double top) {
  Group& row = parent.add();
  // A group is positioned by its middle, so half the row's height is added to the top edge.
  row.setPosition({screen().centerX, top + 116_h / 2});
  row.add<Rectangle>(Size{screen().w, 116_h}, grey(240));
  // Two units lower than the grey one beneath it and centred on it, which leaves a grey line one
  // unit thick above and below.
  row.add<Rectangle>(Size{screen().w, 116_h - 2});
  const Rect area = row.childBounds();
  const Action open = [this] { openOwnCheckins(); };
  getFixWidthText(row, {.text = app.getMessage("my_check_in_list"),
                        .width = 370_w,
                        .fontSize = 16,
                        .align = Align::left,
                        .color = grey(50)})
      .place(Anchor::left, {area.left + 30_h, 0});
  newButton(row, G_IMG_DIR + "setting/btn_arrow", open).place(Anchor::right, {area.right, 0});
  setAction(row, open);
  return row;
}

void NearCheckin::reload() {
  // Both are emptied together, since renderRow finds a place by its row's index.
  places_.clear();
  list_->rows.deleteAllRows();
  const auto fill = [this, reload = ++reloads_](const std::vector<NearContent>& nearby) {
    // If two reloads overlap, the first holds 1 and the second 2; when the first answer comes,
    // reloads_ is already 2 and the answer is dropped. Without this the places would be listed
    // twice.
    if (reload != reloads_) return;
    for (const NearContent& content : nearby) {
      if (!content.position) continue;
      // The distance is scaled by 1000 to metres: 3.2 becomes 3200 and is kept, 5.1 becomes 5100
      // and is left out. The user's position is read when the answer arrives, not when the
      // question is sent.
      const double metres = getDistanceBetween(app.location.position(), *content.position) * 1000;
      if (metres > reachMetres) continue;
      // Stored before the row is announced, so that the table finds it if it draws at once. The
      // metres are kept for the row's text, which then agrees with the filter.
      places_.push_back({content, metres});
      list_->rows.insertRow(PRV::visitRowHeight());
    }
  };
  app.RVN.getNearCheckin({.owner = *this, .onOk = fill});
}

void NearCheckin::renderRow(Group& row, size_t index) {
  const Place& place = places_.at(index);
  auto& band = PRV::newVisitRow(row, app,
                                {.image_circle_thumbnail = place.content.image_circle_thumbnail,
                                 .title = place.content.title,
                                 .line = metresText(place.metres),
                                 .onTap = [this, id = place.content.id] { openPlace(id); }});
  if (place.content.is_pre_active) {
    newImage(band, G_IMG_DIR + "common/btn_check_b.png").place(Anchor::right, {band.area().right - 30_h, 0});
  }
}

// The list is the user's own, so a guest learns that it is empty before meeting the gate.
void NearCheckin::openOwnCheckins() {
  // Out of sight while the question is open; an empty list or a failure brings the map back.
  map_->setVisible(false);
  const auto open = [this](const std::vector<CheckinInfo>& checkins) {
    if (checkins.empty()) {
      app.alerts.show("zero_checkin");
      map_->setVisible(true);
    } else if (requireMember(app)) {
      stack().go(routes::Checkin{.checkin_info = checkins, .user_id = app.USER_INFO.user_id});
    }
  };
  const auto failed = [this](const Failure& /*failure*/) { map_->setVisible(true); };
  app.RVN.getCheckInList(app.USER_INFO.user_id,
                         {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = open, .onErr = failed});
}

void NearCheckin::openPlace(const Id& id) {
  // Hidden before leaving; afterShow makes it visible when the user returns.
  map_->setVisible(false);
  openContent(app, id);
}

}  // namespace rovido::scenes
