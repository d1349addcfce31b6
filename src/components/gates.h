// What an action must pass first. Each check tells the user what is wrong and says whether to go on.
#pragma once

namespace rovido {

struct Services;

// A guest gets the guest gate instead.
[[nodiscard]] bool requireMember(Services& app);
// The permission is granted, location is on, and a position has arrived.
[[nodiscard]] bool requirePosition(Services& app);

}  // namespace rovido
