// The older purchase panel and booking form, each on a screen of its own so that they can be opened.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "api/content.h"
#include "base/time.h"

namespace rovido::routes {

struct SaleFrameManager {
  static constexpr std::string_view path = "managers.SaleFrameManager";
  static SaleFrameManager read(const Json& params);

  std::vector<SaleOption> sale_option;
  std::optional<double> sale_type;
  bool is_needs = false;
  std::string placeholder;
  Id content_id;
};

struct PopSaleNecessary {
  static constexpr std::string_view path = "popup.pop_sale_necessary";
  static PopSaleNecessary read(const Json& params);

  std::optional<Date> booking_limit_date;
};

}  // namespace rovido::routes
