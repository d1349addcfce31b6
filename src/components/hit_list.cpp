/*
 * Sets up a paged list of mixed search hits under a filter panel and starts loading it. Each hit's
 * variant type and category pick both its card and its row height, so the two choices must agree.
 */
#include "components/hit_list.h"

#include "components/cards/content_cards.h"
#include "components/cards/picture_cards.h"
#include "components/cards/stamp_card.h"
#include "components/services.h"
#include "managers/location_manager.h"

namespace rovido {
namespace {

using Category = ContentInfo::Category;

struct HitCardBuilder {
  void operator()(const CourseInfo& course) const { PRV::newCourse(row, app, course); }
  void operator()(const StampInfo& tour) const { forms::stamp(row, app, tour); }

  void operator()(const ContentInfo& content) const {
    switch (content.category_main) {
      case Category::experience: PRV::newGoods(row, app, content); break;
      case Category::accommodation: PRV::newAccomodation(row, app, content); break;
      // Categories other than the two products get the travel card, including ones added later.
      default: PRV::newTravel(row, app, content, {.content_id = content.id});
    }
  }

  Group& row;
  Services& app;
};

bool isProduct(const SearchHit& hit) {
  const auto* content = std::get_if<ContentInfo>(&hit);
  return content && (content->category_main == Category::experience ||
                     content->category_main == Category::accommodation);
}

// A product among places keeps its full height, or its card would lie over its neighbours.
double heightOf(const SearchHit& hit, ListKind kind) {
  // In a travel list a place gets THUMB_TRAVEL_HEIGHT and an accommodation THUMB_HEIGHT_1; in
  // other lists all hits get THUMB_HEIGHT_1.
  return kind == ListKind::travel && !isProduct(hit) ? SCALE::THUMB_TRAVEL_HEIGHT : SCALE::THUMB_HEIGHT_1;
}

}  // namespace

void addHitList(ScreenFrame& frame, Services& app, const HitListOptions& options) {
  // Tests that location is on, not that a position has arrived. The result goes in as the sort
  // line's starting button.
  const Sort sort = app.location.gpsState() ? Sort::local : Sort::latest;
  auto& list = newPagedList<SearchHit>(
      frame, app,
      {.fetch = options.fetch,
       .cardHeightOf = [kind = options.kind](const SearchHit& hit) { return heightOf(hit, kind); },
       .buildRow =
           [&app](Group& row, const SearchHit& hit) {
             std::visit(HitCardBuilder{row, app}, hit);
           },
       .rules = {.flashed = PagingRules::Pages::all, .reloadClearsAtOnce = options.reloadClearsAtOnce},
       .filter = FilterOptions{filterLines(app, options.kind, sort), options.hideRegionButton}});
  list.loadNextPage();
}

}  // namespace rovido
