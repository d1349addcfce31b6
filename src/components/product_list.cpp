/*
 * Wires a catalogue method and a card builder into a paged list, so that a screen supplies little
 * more than the two pointers, a title, a kind and a sort.
 */
#include "components/product_list.h"

#include "components/paged_list.h"
#include "components/services.h"

namespace rovido {

void addProductList(SceneObject& scene, Services& app, const ProductListOptions& options) {
  auto& frame = newScreenFrame(
      scene, {.title = options.title, .background = COLOR::BACKGROUND_REVIEW, .tabBar = options.tabBar});
  // The panel has no sort line: the order is the one that the list was opened in.
  const auto fetch = [&app, method = options.page, sort = options.sort_type](PageQuery page, auto reply) {
    // The page is taken by value, so the sort can be written over whatever the filter panel left
    // there.
    page.filter.sort = sort;
    (app.RVN.*method)(page.lastIndex, page.filter, std::move(reply));
  };
  auto& list = newPagedList<ContentInfo>(
      frame, app,
      {.fetch = fetch,
       .cardHeight = PRV::goodsCardSize().height,
       .buildRow = [&app, card = options.card](Group& row,
                                               const ContentInfo& product) { card(row, app, product); },
       .rules = {.flashed = PagingRules::Pages::all,
                 .onEndReached = [&scene] { scene.setTabBar(TabBarMode::disabled); }},
       .filter = FilterOptions{{typeLine(options.kind)}}});
  scene.tabBarList = list.table();
  // Asked for last, once the scene knows the list; the hold goes along with the request.
  list.loadNextPage(app.LoadingLayer.hold());
}

}  // namespace rovido
