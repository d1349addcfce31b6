/*
 * Keeps the last unread counters and redraws the badges from them; refresh drives this and runs
 * done last, when the badges already match.
 */
#include "managers/unconfirm_manager.h"

#include "api/rovido_network.h"
#include "ui/tab_bar.h"
#include "ui/ui.h"

namespace rovido {

void UnconfirmManager::refresh(Callback<> done) {
  RVN_.getUnconfirmed({*this, [this, done = std::move(done)](const Unconfirmed& counters) {
                         unconfirmed_ = counters;
                         showBadges();
                         done();
                       }});
}

void UnconfirmManager::showBadges() {
  constexpr int mypageTab = 5;
  const bool alram = unconfirmed_.alram > 0, notice = unconfirmed_.notice > 0;
  (alram ? setBadge : unBadge)(Badge::alram);
  (notice ? setBadge : unBadge)(Badge::notice);
  if (!ui_.MENU) return;
  // One tab badge stands for both counters: alram 0 with notice 2 still marks it.
  alram || notice ? ui_.MENU->setBedge(mypageTab) : ui_.MENU->unBedge(mypageTab);
}

}  // namespace rovido
