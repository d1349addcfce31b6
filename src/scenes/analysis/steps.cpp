/*
 * Turns the picks of both steps into six counts and their text, and gives the steps common helpers
 * for photo names and for stopping their motions together.
 */
#include "scenes/analysis/steps.h"

#include <algorithm>

#include "base/json.h"
#include "engine/stage.h"
#include "ui/text_fitting.h"

namespace rovido::analysis {

std::string_view folderOf(Category category) {
  switch (category) {
    case Category::nature: return "nature";
    case Category::culture: return "culture";
    case Category::history: return "history";
    case Category::sports: return "sports";
    case Category::shopping: return "shopping";
    case Category::food: return "food";
  }
  // Reached only by a value outside the six enumerators.
  return "nature";
}

std::array<int, categoryCount> tendencyCounts(const std::vector<int>& pairPicks,
                                              const std::vector<std::vector<int>>& stagePicks) {
  std::array<int, categoryCount> counts{};
  const auto count = [&counts](int category) {
    // Keeps the index within the array; a number outside 1 to 6 is left uncounted.
    if (category >= 1 && category <= categoryCount) ++counts[category - 1];
  };
  // Pair picks {1, 1, 5} with one stage {5, 6} give {2, 0, 0, 0, 2, 1}.
  std::ranges::for_each(pairPicks, count);
  for (const auto& stage : stagePicks) std::ranges::for_each(stage, count);
  return counts;
}

std::string countsText(const std::array<int, categoryCount>& counts) {
  return Json::arrayOf(std::vector<int>(counts.begin(), counts.end())).encode();
}

Text& addPhotoName(Group& parent, const std::string& name, double width) {
  constexpr double fontSize = 20, smallest = 18;
  const auto widestWord = [&](double size) {
    double widest = 0;
    for (size_t begin = 0; begin < name.size();) {
      // After the last word find() returns npos, which min() turns into the end of the name; begin
      // then passes the end and the loop stops.
      const size_t end = std::min(name.find(' ', begin), name.size());
      const std::string_view word = std::string_view(name).substr(begin, end - begin);
      const Font font{.size = size};
      widest = std::max(widest, TextLayout::of(parent.stage().fonts, word, font, std::nullopt).size.width);
      begin = end + 1;
    }
    return widest;
  };
  double size = smallest;
  while (size > 1 && widestWord(size) > width) --size;
  // An unchanged size means every word fits at 18, so the usual fitting between 20 and 18 can be
  // used.
  if (size == smallest) {
    return getFixWidthText(
        parent,
        {.text = name, .width = width, .fontSize = fontSize, .min_fontSize = smallest, .color = white});
  }
  return parent.add<Text>(
      TextOptions{.text = name, .width = width, .fontSize = size, .align = Align::center});
}

Task InFlight::keep(Task task) {
  // Finished tasks are dropped here, so the list does not grow with every motion. The returned
  // handle lets a caller cancel just this one.
  std::erase_if(tasks_, [](const Task& kept) { return !kept.running(); });
  tasks_.push_back(task);
  return task;
}

void InFlight::cancel() {
  for (Task& task : tasks_) task.cancel();
  tasks_.clear();
  // Drops the request owned through the Lifetime conversion; the new scope can own a later one.
  scope_.renew();
}

}  // namespace rovido::analysis
