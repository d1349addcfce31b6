/*
 * Hands the route's title and sort order to the shared product list, together with the lodging
 * fetch and the lodging card.
 */
#include "scenes/lodging/accommodation_detail.h"

#include "components/product_list.h"

namespace rovido::scenes {

void AccommodationDetail::create() {
  addProductList(*this, app,
                 {.title = params.title,
                  .sort_type = params.sort_type,
                  .kind = ListKind::accommodation,
                  .page = &RovidoNetwork::getAccommodationList,
                  .card = PRV::newAccomodation});
}

}  // namespace rovido::scenes
