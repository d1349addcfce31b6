#include "scenes/search/radar_more.h"

#include "components/hit_list.h"

namespace rovido::scenes {

// The regions are those of the search that found the group, so the panel offers none of its own.
void RadarMore::create() {
  auto& frame = newScreenFrame(*this, {.title = params.title, .background = COLOR::BACKGROUND_REVIEW});
  const auto fetch = [this](const PageQuery& page, auto reply) {
    FilterValue filter = page.filter;
    filter.city = params.code_citys;
    app.RVN.getRadarList(page.lastIndex, params.searchType, filter, std::move(reply));
  };
  addHitList(frame, app,
             {.kind = listKindOf(params.searchType),
              .fetch = fetch,
              .hideRegionButton = true,
              .reloadClearsAtOnce = true});
}

}  // namespace rovido::scenes
