// The experience tab: the catalogue of things to do.
#include "components/catalogue.h"
#include "routes/experience.h"
#include "scenes/screen.h"

namespace rovido {
namespace {

class TravelGoods final : public Screen<routes::TravelGoods> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    auto& frame = newTabRootFrame(*this, app.getMessage("title_experience"));
    tabBarList = newCatalogue(frame, app,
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
                                 app.go(routes::TravelGoodsDetail{.title = title, .sort_type = sort});
                               }});
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::TravelGoods route) {
  return stack.newScene<TravelGoods>(app, route);
}

}  // namespace rovido
