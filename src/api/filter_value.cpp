/*
 * Writes a filter as JSON, with a default Json value for a part that is not set.
 */
#include "api/filter_value.h"

#include <array>

namespace rovido {

Json FilterValue::toJson() const {
  // Indexed by Sort, so the order must match: Sort::price is 2 and gives "price".
  constexpr std::array sortCodes{"latest", "local", "price", "hit"};
  return Json::object({{"sort", sort ? Json(sortCodes[static_cast<size_t>(*sort)]) : Json()},
                       {"type", type ? Json::arrayOf(*type) : Json()},
                       {"city", city ? Json::arrayOf(*city) : Json()}});
}

}  // namespace rovido
