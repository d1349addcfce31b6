/*
 * Flattens a search answer into one ordered list of groups, and reads a paged row as the record
 * that its kind calls for.
 */
#include "api/search.h"

#include <algorithm>

#include "api/reading.h"

namespace rovido {

ListKind listKindOf(const std::string& code) {
  using enum ListKind;
  return readCode(code,
                  {{"course", course},
                   {"travel", travel},
                   {"experience", experience},
                   {"accommodation", accommodation},
                   {"stamp", stamp}},
                  other);
}

std::vector<RadarGroup> readRadarGroups(const Json& response) {
  std::vector<RadarGroup> groups;
  for (const char* map : {"result_course", "result_content", "result_stamp"}) {
    // A map has no order of its own; a traveller looks for sights before beds.
    Json::Members members = response[map].members();
    // The order of the enumerators is the sort rank, so moving one in ListKind reorders the
    // groups. Unknown codes become other, the last, and stay in arrival order among themselves
    // because the sort is stable.
    std::ranges::stable_sort(members, {}, [](const auto& member) { return listKindOf(member.first); });
    for (const auto& [code, group] : members) {
      const int count = group["count"].integer();
      if (count > 0) {
        groups.push_back({code, group["name"].text(), count, readPreviewElements(group["data"])});
      }
    }
  }
  return groups;
}

// The JSON is not asked for its type, so `kind` must be that of the requested list; whatever is
// neither course nor stamp reads as content.
SearchHit readSearchHit(const Json& json, ListKind kind) {
  if (kind == ListKind::course) return CourseInfo::read(json);
  if (kind == ListKind::stamp) return StampInfo::read(json);
  return ContentInfo::read(json);
}

}  // namespace rovido
