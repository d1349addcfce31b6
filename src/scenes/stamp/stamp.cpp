/*
 * Fills the tab with a paged list of tour cards and keeps it current. The list fetches each page
 * by its last index and filter, and turns every tour into a card. Other code can reload or clear
 * it through the published hooks, and a check-in reloads it too.
 */
#include "scenes/stamp/stamp.h"

#include "components/cards/stamp_card.h"
#include "components/paged_list.h"
#include "managers/published.h"
#include "managers/tracking_manager.h"

namespace rovido::scenes {

void StampList::create() {
  auto& frame = newTabRootFrame(*this, app.getMessage("stamp_tour"));
  auto& scroll_stamp = newPagedList<StampInfo>(
      frame, app,
      {.fetch = [this](const PageQuery& page,
                       auto reply) { app.RVN.getStampList(page.lastIndex, page.filter, std::move(reply)); },
       .cardHeight = SCALE::THUMB_HEIGHT_1,
       .buildRow = [this](Group& row, const StampInfo& tour) { forms::stamp(row, app, tour); },
       .rules = tabRootPaging(),
       .filter = FilterOptions{filterLines(app, ListKind::stamp)}});
  tabBarList = scroll_stamp.table();
  scroll_stamp.loadNextPage();

  // The cards show the user's progress, which starting a tour and checking in both change.
  const auto reload = [&scroll_stamp] { scroll_stamp.reload(); };
  // The list is registered along with each handler, because the handlers hold a reference to it.
  app.published.refreshStampList = {scroll_stamp, reload};
  app.published.deleteStampList = {scroll_stamp, [&scroll_stamp] { scroll_stamp.clear(); }};
  app.tracking.CERTIFICATION_CALLBACK.listen(scroll_stamp, reload);
}

}  // namespace rovido::scenes
