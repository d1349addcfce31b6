// The form of every list that a record reads from an answer.
#pragma once

#include <vector>

#include "base/json.h"

namespace rovido {

// What one answer's list can hold: the reader keeps its first 1,000 items (`Json::longestList`), or members
// of a map, and drops the rest without a word. A screen whose rows can number more asks for them in pages.
template <class T>
using FirstThousand = std::vector<T>;

static_assert(Json::longestList == 1000, "the name says how many");

}  // namespace rovido
