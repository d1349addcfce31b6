/*
 * Works out, from a tour's stamps, gifts and flags, what its gauge shows and what a tap on it
 * does. stampGauge() starts from the defaults, a full bar without a counter, and one branch then
 * sets the state through one of two helpers. Nothing is kept between calls, so a changed tour
 * needs a new gauge.
 */
#include "components/stamp_gauge.h"

#include <algorithm>

namespace rovido {

Id reachedGift(const StampInfo& tour) {
  Id gift;
  double best = 0;
  for (const GiftTier& tier : tour.gift_info) {
    // With 7 stamps and tiers at 3, 5 and 10, the loop takes 3, then 5, and passes over 10.
    if (tier.check_in_count <= tour.count_checkin && tier.check_in_count > best) {
      gift = tier.gift_id;
      best = tier.check_in_count;
    }
  }
  return gift;
}

StampGauge stampGauge(const StampInfo& tour) {
  using enum StampGauge::State;
  StampGauge gauge{.count = tour.count_checkin, .total = static_cast<int>(tour.child_travels.size())};
  // A tour without child travels gives 0 instead of a division by zero, and 12 stamps of 10 are
  // held at 1.
  const double progress =
      gauge.total > 0 ? std::clamp(static_cast<double>(gauge.count) / gauge.total, 0.0, 1.0) : 0.0;
  const auto withProgress = [&](StampGauge::State state, std::optional<std::string_view> label) {
    gauge.state = state;
    gauge.look = StampGauge::Look::active;
    gauge.ratio = progress;
    gauge.label = label;
    gauge.showsCounter = true;
  };
  // Leaves the ratio at its default of 1 and the counter hidden.
  const auto fullBar = [&](StampGauge::State state, StampGauge::Look look, std::string_view label,
                           StampGauge::Tap tap) {
    gauge.state = state;
    gauge.look = look;
    gauge.label = label;
    gauge.tap = tap;
  };
  const auto offerGift = [&] {
    gauge.gift_id = reachedGift(tour);
    if (gauge.gift_id) gauge.tap = StampGauge::Tap::gift;
  };

  constexpr std::string_view giftLabel = "stamp_detail_gauge_press_gift_receive";
  if (tour.complete()) {
    if (!tour.is_receive_gift) {
      withProgress(giftDue, giftLabel);
      offerGift();
    } else if (tour.is_can_start) {
      fullBar(restart, StampGauge::Look::full, "sc_stamp_detail_restart", StampGauge::Tap::start);
    } else {
      fullBar(done, StampGauge::Look::done, "stamp_detail_gauge_receive_complete", StampGauge::Tap::none);
    }
  } else if (tour.target_stamp_history_id) {
    if (!tour.is_receive_gift && reachedGift(tour)) {
      withProgress(runningGiftReached, giftLabel);
      offerGift();
    } else {
      withProgress(running, std::nullopt);
    }
  } else {
    fullBar(notStarted, StampGauge::Look::full, "stamp_detail_began_stamp", StampGauge::Tap::start);
  }
  return gauge;
}

}  // namespace rovido
