// All experiences, in the order of the strip or row that opened the list.
#include "components/product_list.h"
#include "routes/experience.h"
#include "scenes/screen.h"

namespace rovido {
namespace {

class TravelGoodsDetail final : public Screen<routes::TravelGoodsDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    addProductList(*this, app,
                   {.title = params.title,
                    .sort_type = params.sort_type,
                    .kind = ListKind::experience,
                    .page = &RovidoNetwork::getTravelGoodsList,
                    .card = PRV::newGoods,
                    .tabBar = TabBarMode::enabled});
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::TravelGoodsDetail route) {
  return stack.newScene<TravelGoodsDetail>(app, std::move(route));
}

}  // namespace rovido
