// The results of the keyword, region and radius searches.
#pragma once

#include "api/home.h"

namespace rovido {

// What a result group or a paged list holds.
enum class ListKind { course, travel, experience, accommodation, stamp, other };

ListKind listKindOf(const std::string& code);

struct RadarGroup {
  std::string code;  // the kind code under which the group arrived
  std::string name;
  int count = 0;  // of all hits; `data` may hold fewer
  FirstThousand<PreviewElement> data;
};

// The groups of an answer that have any hits: those of courses, then of contents, then of stamp tours, a
// thousand at most of each.
std::vector<RadarGroup> readRadarGroups(const Json& response);

// A row of one group's paged list.
using SearchHit = std::variant<ContentInfo, CourseInfo, StampInfo>;

SearchHit readSearchHit(const Json& json, ListKind kind);

}  // namespace rovido
