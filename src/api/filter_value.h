// How a paged list is sorted and narrowed. A list sends only the parts that its filter panel has.
#pragma once

#include "api/region.h"

namespace rovido {

// `local` is nearest first, `hit` most viewed first.
enum class Sort { latest, local, price, hit };

struct FilterValue {
  Json toJson() const;

  std::optional<Sort> sort;
  std::optional<std::vector<std::string>> type;
  std::optional<CityCodes> city;  // an empty list means all regions

  friend bool operator==(const FilterValue&, const FilterValue&) = default;
};

}  // namespace rovido
