/*
 * Fills the experience tab with the shared catalogue, which does the building. What is given here
 * is the choice of requests, message keys and the route that a section's list opens.
 */
#include "scenes/experience/travel_goods.h"

#include "components/catalogue.h"

namespace rovido::scenes {

void TravelGoods::create() {
  auto& frame = newTabRootFrame(*this, app.getMessage("title_experience"));
  // The requests go in as member pointers, so none is made by this expression itself. The near
  // section names no request, unlike the popular and latest ones, but does name a message for when
  // GPS is off.
  ListView& scroll_travel_goods =
      newCatalogue(frame, app,
                   {.banners = &RovidoNetwork::getScreenExperience,
                    .popular = {.products = &RovidoNetwork::getPopularTravelGoods,
                                .title = "hot_travel_goods_product",
                                .listTitle = "hit_top_travel_goods"},
                    .latest = {.products = &RovidoNetwork::getLatestTravelGoods,
                               .title = "new_travel_goods_product",
                               .listTitle = "new_top_travel_goods"},
                    .near = {.title = "view_near_travel_goods_product",
                             .listTitle = "view_near_travel_goods_product",
                             .gpsOffAlert = "rovido_function_use_gps_on"},
                    .openList = [this](const std::string& title, Sort sort) {
                      // Title and sort both come from the catalogue, so one route serves the lists
                      // of all its sections.
                      app.go(routes::TravelGoodsDetail{.title = title, .sort_type = sort});
                    }});
  tabBarList = scroll_travel_goods;
}

}  // namespace rovido::scenes
