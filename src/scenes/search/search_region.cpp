/*
 * Requests an overview for the chosen city codes once, when the screen is created, and shows the
 * groups or a notice that there are none. Opening a group hands the same codes on, so the full
 * list covers the same regions.
 */
#include "scenes/search/search_region.h"

#include "components/paged_list.h"

namespace rovido::scenes {

void SearchRegion::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("region_search_title")});
  auto& notFound = newNotFoundText(frame.body);
  auto& results = newResultGroups(frame.body, app,
                                  {.frame = frame.bodyArea(),
                                   .stampStack = &app.ui.mc_home,
                                   .onMore = [this](const RadarGroup& group) { openInFull(group); }});

  // The references stay good because both objects belong to this screen, which also owns the
  // request.
  const auto show = [this, &notFound, &results](const std::vector<RadarGroup>& groups) {
    notFound.setVisible(groups.empty());
    results.show(groups);
    flashLoadingIcon(*this);
  };
  app.RVN.getRegionRadarOverview(params.code_citys,
                                 {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = show});
}

void SearchRegion::openInFull(const RadarGroup& group) {
  app.go(routes::RadarMore{.title = group.name, .searchType = group.code, .code_citys = params.code_citys});
}

}  // namespace rovido::scenes
