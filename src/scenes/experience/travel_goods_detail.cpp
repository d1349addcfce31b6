/*
 * Opens the shared product list for experiences, with the title and sort order taken from the
 * route and the tab bar left enabled.
 */
#include "scenes/experience/travel_goods_detail.h"

#include "components/product_list.h"

namespace rovido::scenes {

void TravelGoodsDetail::create() {
  addProductList(*this, app,
                 {.title = params.title,
                  .sort_type = params.sort_type,
                  .kind = ListKind::experience,
                  .page = &RovidoNetwork::getTravelGoodsList,
                  .card = PRV::newGoods,
                  .tabBar = TabBarMode::enabled});
}

}  // namespace rovido::scenes
