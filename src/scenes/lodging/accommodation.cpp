/*
 * Builds the page from the shared catalogue: the network calls go in as member pointers, the texts
 * as message keys, and openList turns a title and a sort order into the route of the full list.
 */
#include "scenes/lodging/accommodation.h"

#include "components/catalogue.h"

namespace rovido::scenes {

// The tab bar shows, but it follows no list of this page.
void Accommodation::create() {
  auto& frame =
      newScreenFrame(*this, {.title = app.getMessage("accommodation"), .tabBar = TabBarMode::enabled});
  newCatalogue(frame, app,
               {.banners = &RovidoNetwork::getScreenAccommodation,
                .popular = {.products = &RovidoNetwork::getPopularAccommodation,
                            .title = "hot_accommodation",
                            .listTitle = "hit_top_accommodation"},
                .latest = {.products = &RovidoNetwork::getLatestAccommodation,
                           .title = "new_accommodation",
                           .listTitle = "new_top_accommodation"},
                .near = {.title = "view_near_accommodation",
                         .listTitle = "near_product",
                         .gpsOffAlert = "warning_on_gps"},
                .openList = [this](const std::string& title, Sort sort) {
                  // AccommodationDetail reads both from its route and hands them to the product
                  // list.
                  app.go(routes::AccommodationDetail{.title = title, .sort_type = sort});
                }});
}

}  // namespace rovido::scenes
