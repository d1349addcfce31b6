/*
 * Ranks six categories by score, counting a score missing from a short list as 0.
 */
#include "managers/published.h"

#include <algorithm>
#include <array>

namespace rovido {

std::pair<int, int> calcAnalisys(const std::vector<double>& scores) {
  std::array categories{1, 2, 3, 4, 5, 6};
  const auto scoreOf = [&](size_t category) { return category <= scores.size() ? scores[category - 1] : 0; };
  std::ranges::stable_sort(categories, std::greater(), scoreOf);
  // minmax gives references into the local array; the return type copies the values out.
  return std::minmax(categories[0], categories[1]);
}

}  // namespace rovido
