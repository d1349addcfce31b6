#include "scenes/order/older_hosts.h"

#include "components/older_booking_form.h"
#include "components/purchase/older_panel.h"

namespace rovido::scenes {

void OlderPanelHost::create() {
  newScreenFrame(*this, {});
  newOlderSaleFrame(*this, app,
                    {.sale_option = params.sale_option,
                     .sale_type = params.sale_type,
                     .is_needs = params.is_needs,
                     .placeholder = params.placeholder,
                     .content_id = params.content_id});
}

void OlderFormHost::create() { newScreenFrame(*this, {}); }

void OlderFormHost::afterShow() {
  onFirstShow(
      [this] { showPopSaleNecessary(*this, app, {.booking_limit_date = params.booking_limit_date}); });
}

}  // namespace rovido::scenes
