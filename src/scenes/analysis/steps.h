// What the two steps of the tendency test share: the six categories, the counts sent for them, and the
// motions and timers that leaving a step cuts short.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scheduler.h"
#include "engine/text.h"

namespace rovido::analysis {

// Numbered as the server counts them.
enum class Category { nature = 1, culture, history, sports, shopping, food };
inline constexpr int categoryCount = 6;

constexpr int numberOf(Category category) { return static_cast<int>(category); }
// The folder of the category's photos, below `analysis/`.
std::string_view folderOf(Category category);

// For each category 1 to 6: how often it was picked in the pairs and in the stages.
std::array<int, categoryCount> tendencyCounts(const std::vector<int>& pairPicks,
                                              const std::vector<std::vector<int>>& stagePicks);
// The counts as the server reads them: a JSON array of six whole numbers.
std::string countsText(const std::array<int, categoryCount>& counts);

// The white name on a photo, 20 points down to 18, then wrapped at `width`. A word that would still not fit
// is never cut in two: the name shrinks further until its widest word fits.
Text& addPhotoName(Group& parent, const std::string& name, double width);

// The motions, timers and request of a step that is on its way. Leaving the step drops them all, so that
// nothing of a pick or a send happens after the user has gone back.
class InFlight {
 public:
  Task keep(Task task);
  // Owns the request.
  operator Lifetime() const { return scope_; }
  void cancel();

 private:
  Scope scope_;
  std::vector<Task> tasks_;
};

}  // namespace rovido::analysis
