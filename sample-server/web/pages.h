// The pages that the app shows in its web views, and that its share links lead to.
#pragma once

#include <string>
#include <vector>

#include "sample-server/call.h"
#include "sample-server/server.h"

namespace rovido::sample {

// The page at that path, or one that says there is none.
Response webPage(const std::vector<std::string>& path, Query query);

}  // namespace rovido::sample
