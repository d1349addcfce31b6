// Checkout, the order sheet, the order history, and the voucher and gift screens that nothing opens yet.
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

// Of the sale, only its id is used.
struct Voucher {
  static constexpr std::string_view path = "scenes.sc_voucher";
  static Voucher read(const Json& params);

  SaleInfo info;
};

struct Present {
  static constexpr std::string_view path = "scenes.sc_present";
};

}  // namespace rovido::routes
