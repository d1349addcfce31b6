// The experience tab and its product list.
#pragma once

#include "api/filter_value.h"

namespace rovido::routes {

struct TravelGoods {
  static constexpr std::string_view path = "scenes.sc_travel_goods";
};

struct TravelGoodsDetail {
  static constexpr std::string_view path = "scenes.sc_travel_goods_detail";
  static TravelGoodsDetail read(const Json& params);

  std::string title;
  Sort sort_type = Sort::latest;
};

}  // namespace rovido::routes
