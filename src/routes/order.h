// Checkout, the order sheet and the order history.
#pragma once

#include "api/sale.h"

namespace rovido::routes {

struct Order {
  static constexpr std::string_view path = "scenes.sc_order";
  static Order read(const Json& params);

  SaleInfo info;
};

struct OrderSheet {
  static constexpr std::string_view path = "scenes.sc_order_sheet";
  static OrderSheet read(const Json& params);

  SaleInfo info;
};

struct SaleList {
  static constexpr std::string_view path = "scenes.sc_sale_list";
};

}  // namespace rovido::routes
