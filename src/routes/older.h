// The older purchase panel and booking form, and the older slide-down filter panels, each on a screen of its
// own so that they can be opened.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "api/content.h"
#include "api/filter_value.h"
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

// The slide-down filter panels, by kind of list. Each host shows its panel under its title bar.
struct OlderFilterAccommodation {
  static constexpr std::string_view path = "popup.filter.filter_accommodation";
  static OlderFilterAccommodation read(const Json& params);

  std::optional<Sort> sort;
  std::optional<CityCodes> code_citys;
};

struct OlderFilterCourse {
  static constexpr std::string_view path = "popup.filter.filter_course";
  static OlderFilterCourse read(const Json& params);

  bool isMain = false;
  std::optional<CityCodes> code_citys;
};

struct OlderFilterTravel {
  static constexpr std::string_view path = "popup.filter.filter_travel";
  static OlderFilterTravel read(const Json& params);

  std::optional<CityCodes> code_citys;
};

struct OlderFilterTravelGoods {
  static constexpr std::string_view path = "popup.filter.filter_travel_goods";
  static OlderFilterTravelGoods read(const Json& params);

  std::optional<Sort> sort;
  std::optional<CityCodes> code_citys;
};

}  // namespace rovido::routes
