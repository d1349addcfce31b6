// What lies in the regions that the user picked, kind by kind.
#include "components/paged_list.h"
#include "components/result_groups.h"
#include "routes/search.h"
#include "scenes/screen.h"

namespace rovido {
namespace {

class SearchRegion final : public Screen<routes::SearchRegion> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    auto& frame = newScreenFrame(*this, {.title = app.getMessage("region_search_title")});
    auto& notFound = newNotFoundText(frame.body);
    auto& results = newResultGroups(frame.body, app,
                                    {.frame = frame.bodyArea(),
                                     .stampStack = &app.ui.mc_home,
                                     .onMore = [this](const RadarGroup& group) { openInFull(group); }});

    const auto show = [this, &notFound, &results](const std::vector<RadarGroup>& groups) {
      notFound.setVisible(groups.empty());
      results.show(groups);
      flashLoadingIcon(*this);
    };
    app.RVN.getRegionRadarOverview(params.code_citys,
                                   {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = show});
  }

  void openInFull(const RadarGroup& group) {
    app.go(routes::RadarMore{.title = group.name, .searchType = group.code, .code_citys = params.code_citys});
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::SearchRegion route) {
  return stack.newScene<SearchRegion>(app, std::move(route));
}

}  // namespace rovido
