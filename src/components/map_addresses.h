// The addresses of the map hosts' pages. Each is empty when its host is not set.
#pragma once

#include <string>

#include "base/id.h"
#include "base/numbers.h"

namespace rovido {

struct Services;

enum class MapItem { content, course, stamp, featured };

// The item's places, and the user.
std::string itemMapAddress(const Services& app, MapItem kind, const Id& id);
// What can be checked in at around the user.
std::string localMapAddress(const Services& app);
// The user and the target, both in view.
std::string routeMapAddress(const Services& app, Position target);
std::string placeMapAddress(const Services& app, const Id& id, Position place);

// To the nearest whole metre.
double metresFromUser(const Services& app, Position target);

}  // namespace rovido
