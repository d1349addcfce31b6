/*
 * Turns a periodic position report into alarms. A timer calls report, onAnswer sorts each answer
 * into a check-in popup or a proximity banner, and both wait in their queues until arbitrate, run
 * on the runtime's update event, lets them show. The content in tracked_ remembers between answers
 * whether its banner has been announced.
 */
#include "managers/tracking_manager.h"

#include "api/rovido_network.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "managers/location_manager.h"
#include "managers/runtime_manager.h"
#include "routes/start.h"
#include "store/build_settings.h"
#include "ui/style.h"
#include "ui/touch_manager.h"

namespace rovido {
namespace {

constexpr Millis reportPeriod = 5s;
constexpr double bannerRangeKm = 1;

CheckinPopupRecord popupFor(const TrackingAnswer& answer) {
  CheckinPopupRecord record{.certificated = answer.possibility_content,
                            .activate_info = answer.new_general_activate};
  // A new stamp outranks stamps that could be started; of those only the first is kept.
  if (answer.new_stamp_activate) {
    record.type = CheckinPopupRecord::Type::stamp;
  } else if (!answer.can_start_stamp.empty()) {
    record.type = CheckinPopupRecord::Type::possible;
    record.can_start_stamp = answer.can_start_stamp.front();
  }
  return record;
}

std::string distanceLeft(const TranslateManager& translate, const NearContent& content) {
  // In metres: 1500 is worded in kilometres as 1.5, while 999 stays in metres.
  if (content.distance >= 1000) {
    return translate.getMach("left_n_km", {content.title, toText(math_round(content.distance / 1000, 1))});
  }
  return translate.getMach("left_n_m", {content.title, toText(math_round(content.distance))});
}

}  // namespace

TrackingManager::TrackingManager(RovidoNetwork& RVN, Ui& ui, const BuildSettings& settings,
                                 const LocationManager& location, RuntimeManager& runtime, SceneLink& SL)
    : popup(ui, SL), banner(ui, SL), RVN_(RVN), ui_(ui), settings_(settings), location_(location) {
  // The timer runs from construction on and start only sets a flag, so the first report can come
  // up to five seconds after it.
  ui.scheduler.every(*this, reportPeriod, [this] {
    if (started_ && location_.gpsState()) report();
  });
  runtime.eventUpdate(*this, [this] { arbitrate(); });
}

void TrackingManager::emptyQueues() {
  // The replies belong to reports_, so renewing it keeps late answers from refilling the queues.
  // The content in tracked_ stays, and one already announced is not announced again by this.
  reports_.renew();
  popup.clear();
  banner.clear();
}

void TrackingManager::fakeCertification(Position position) {
  if (settings_.IS_TEST) report(position);
}

void TrackingManager::report(std::optional<Position> position) {
  RVN_.tracking({.owner = reports_, .onOk = [this](const TrackingAnswer& answer) { onAnswer(answer); }},
                position);
}

void TrackingManager::onAnswer(const TrackingAnswer& answer) {
  NEAR_BY = answer.near_content;
  // Only a change of the nearest id starts afresh: nearest A, A, B, A can announce A twice. An
  // empty list keeps the earlier content.
  if (!NEAR_BY.empty() && (!tracked_ || tracked_->content.id != NEAR_BY.front().id)) {
    tracked_ = Tracked{NEAR_BY.front()};
  }

  if (answer.new_general_activate || answer.new_stamp_activate) {
    CERTIFICATION_CALLBACK();
    // No banner is tried in this round, but isToastShow is untouched, so a later answer can still
    // announce it.
    popup.announce(popupFor(answer));
  } else if (tracked_ && !tracked_->isToastShow) {
    announceIfClose(*tracked_);
  }
}

void TrackingManager::announceIfClose(Tracked& tracked) {
  const NearContent& content = tracked.content;
  // Exactly 1 km is already too far. Returning here leaves the flag unset, so the next answer
  // checks again.
  if (!content.position || getDistanceBetween(location_.position(), *content.position) >= bannerRangeKm) {
    return;
  }
  tracked.isToastShow = true;
  banner.announce({.contentDistance = distanceLeft(ui_.translate, content), .contentID = content.id});
}

void TrackingManager::arbitrate() {
  // The start-up's nickname screen covers the tabs while the first of them is current.
  const bool tabsAreCovered = ui_.mc_nickname.top() && ui_.mc_nickname.isShown();
  const SceneStack* stack = tabsAreCovered ? &ui_.mc_nickname : ui_.currentScene;
  if (!stack) return;
  if (stack->getCurrentSceneName() == routes::Intro::path) return;
  // Popups go first: a banner is then told whether one is showing or still queued.
  popup.request(stack->permitAlarm(), banner);
  banner.request(stack->permitAlarm(), popup.isShowing() || popup.queue.length() > 0);
}

void TrackingManager::testAlarm() {
  stop();
  Group& panel = ui_.TempLayer.add();
  panel.setPosition(screen().center());
  auto& circle = panel.add<Rectangle>(Size{60, 60}, grey(128), 30);
  panel.add<Text>(TextOptions{.text = "POP"});
  auto& length = panel.add<Text>(TextOptions{.text = "0", .fontSize = 20, .color = COLOR::PRIMARY_DEEP});
  placeBelow(length, circle);
  length.every(50ms, [this, &length] { length.setText(std::to_string(popup.queue.length())); });

  const auto queueSample = [this] {
    // Stops again, since reports may have been started between opening the panel and the tap.
    stop();
    popup.announce({.certificated = {.title = "Rovido"},
                    .can_start_stamp = {"0"},
                    .type = CheckinPopupRecord::Type::possible});
  };
  setAction(circle, [&circle, queueSample] { circle.after(2s, queueSample); });
}

}  // namespace rovido
