// The unread counters, and the badges that show them.
#pragma once

#include "api/mypage.h"
#include "base/lifetime.h"

namespace rovido {

class RovidoNetwork;
class Ui;

class UnconfirmManager final : public Owner {
 public:
  enum class Badge { alram, notice };

  UnconfirmManager(RovidoNetwork& RVN, Ui& ui) : RVN_(RVN), ui_(ui) {}

  // A failure is silent, and `done` does not run.
  void refresh(Callback<> done = {});
  const Unconfirmed& unconfirmed() const { return unconfirmed_; }

  // The my page sets these, to mark its notification and settings buttons.
  Callback<Badge> setBadge;
  Callback<Badge> unBadge;

 private:
  void showBadges();

  RovidoNetwork& RVN_;
  Ui& ui_;
  Unconfirmed unconfirmed_;
};

}  // namespace rovido
