/*
 * Runs an endless cycle in a strip of the home screen: it queues a round of nearby places from the
 * tracking manager, slides them through one by one, then starts a new round. With nothing queued
 * it looks again after a second, and while GPS is off or no places are known a still notice fills
 * the strip. The steps hand over to each other through animation callbacks and one shared timer. A
 * tap asks the server for near check-ins and opens their screen if there are any.
 */
#include <deque>

#include "components/gates.h"
#include "components/services.h"
#include "managers/location_manager.h"
#include "managers/permission_manager.h"
#include "managers/tracking_manager.h"
#include "routes/stamp.h"
#include "scenes/home/sections.h"
#include "ui/buttons.h"
#include "ui/format.h"
#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"

namespace rovido::home {
namespace {

constexpr size_t entriesLookedAt = 3;
constexpr double reachMetres = 5000;

class Ticker final : public Group {
 public:
  Ticker(Group& parent, Services& app) : Group(parent), app_(app) {
    const Rect box = newRoundedBox(*this, {screen().w - 20_h, 100_h}).bounds();
    const auto& title = newImage(*this, app.ui.IMG_DIR + "home/title_right_now.png")
                            .place(Anchor::topLeft, {box.left + 40_h, box.top + 20_h});
    const auto& arrow = newButton(*this, G_IMG_DIR + "common/btn_more_arow", [this] {
                          openNearCheckins();
                        }).place(Anchor::right, {box.right, 0});
    strip_ = add<Container>(Size{arrow.left() - title.left(), 34_h});
    strip_->place(Anchor::left, {title.left(), title.bottom() + 15_h + 25_h / 2});
    setAction(*this, [this] { openNearCheckins(); });
    viewNextContent();
  }

 private:
  struct Entry {
    size_t rank;
    std::string title;
    Position position;
  };

  void viewNextContent() {
    if (app_.tracking.NEAR_BY.empty() || !app_.location.gpsState()) {
      setLine(std::nullopt);
    } else {
      keepEntriesInReach();
    }
    // An empty queue means no slide is due, so the list and the GPS state are looked at again in a
    // second.
    coming_.empty() ? wait(1000ms, &Ticker::viewNextContent) : slideLineOut();
  }

  // Looks at the first three places and no further, so one that is too far is not replaced by the
  // fourth. Ranks count the kept ones: with places at 1200 m, 7000 m and 3000 m, the first and
  // third get ranks 1 and 2. That needs an empty queue at the start.
  void keepEntriesInReach() {
    const auto& nearby = app_.tracking.NEAR_BY;
    for (size_t i = 0; i < std::min(entriesLookedAt, nearby.size()); ++i) {
      const auto& position = nearby[i].position;
      if (position && metresTo(*position) <= reachMetres) {
        coming_.push_back({coming_.size() + 1, nearby[i].title, *position});
      }
    }
  }

  void slideLineOut() {
    if (!line_) return slideLineIn();
    line_->transitionTo(
        {.y = -2 * line_->height(), .time = 400ms, .easing = easing::inExpo, .onComplete = [this] {
           slideLineIn();
         }});
  }

  void slideLineIn() {
    setLine(coming_.front());
    coming_.pop_front();
    const auto hold = [this] {
      // The entry on view is already popped here, so an empty queue means that it was the last of
      // the round.
      wait(2000ms, coming_.empty() ? &Ticker::viewNextContent : &Ticker::slideLineOut);
    };
    line_->setY(line_->height())
        .transitionTo({.y = 0, .time = 400ms, .easing = easing::outExpo, .onComplete = hold});
  }

  // The ticker never ends, so it waits on a repeating timer: the app is at rest meanwhile.
  void wait(Millis time, void (Ticker::*next)()) {
    timer_ = every(time, [this, next] {
      // Cancelled before the step runs: this makes the timer fire once, and the step may store a
      // new timer here that a later cancel would stop.
      timer_.cancel();
      (this->*next)();
    });
  }

  void setLine(std::optional<Entry> entry) {
    // GPS can go off while entries are still queued; the notice then takes their place.
    if (!app_.location.gpsState()) entry.reset();
    const std::string title =
        warning().value_or(entry ? entry->title : app_.getMessage("near_checkin_after_notificate"));
    if (!entry && line_ && title == noticeOnView_) return;  // a still screen is not painted again
    noticeOnView_ = entry ? "" : title;

    strip_->removeChildren();
    line_ = strip_->add();
    const Rect room = strip_->localBounds();
    const auto& rank = line_
                           ->add<Text>(TextOptions{.text = entry ? std::to_string(entry->rank) : "-",
                                                   .fontSize = 13,
                                                   .color = COLOR::PRIMARY_DEEP})
                           .place(Anchor::left, {room.left, 0});
    const auto& distance =
        line_
            ->add<Text>(TextOptions{.text = entry ? metresText(metresTo(entry->position)) : "",
                                    .fontSize = 11,
                                    .color = COLOR::NORMAL_140})
            .place(Anchor::right, {room.right, 0});
    // Rank and distance are placed first, as the title gets the width left between them, less 15_h
    // on either side.
    placeRightOf(getFixWidthText(
                     *line_, {.text = title, .width = distance.left() - rank.right() - 30_h, .fontSize = 11}),
                 rank, 15_h);
  }

  std::optional<std::string> warning() const {
    if (app_.permissions.deniedPermission(Permission::ACCESS_COARSE_LOCATION)) {
      return app_.getMessage("warning_permission_gps");
    }
    if (!app_.location.gpsState()) return app_.getMessage("warning_on_gps");
    return std::nullopt;
  }

  double metresTo(Position place) const { return getDistanceBetween(app_.location.position(), place) * 1000; }

  void openNearCheckins() {
    if (!requirePosition(app_)) return;
    // The reply only decides between the alert and the screen; the route carries none of the
    // places.
    const auto open = [this](const std::vector<NearContent>& places) {
      if (places.empty()) return app_.alerts.show("not_found_neal_travel");
      app_.go(routes::NearCheckin{}, {.hold = app_.LoadingLayer.hold()});
    };
    app_.RVN.getNearCheckin({.owner = *this, .hold = app_.LoadingLayer.hold(), .onOk = open});
  }

  Services& app_;
  Weak<Container> strip_;
  Weak<Group> line_;
  std::string noticeOnView_;
  std::deque<Entry> coming_;
  Task timer_;
};

}  // namespace

Group& addTicker(Group& parent, Services& app) { return parent.add<Ticker>(app); }

}  // namespace rovido::home
