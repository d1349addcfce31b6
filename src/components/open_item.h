// Opening an item: the loading overlay is held, the item's full record is fetched, and its screen opens, on
// the current stack unless one is given. Nothing opens once the screen that asked is gone.
#pragma once

#include "base/id.h"

namespace rovido {

class SceneStack;
struct Services;
struct WeblinkInfo;

void openContent(Services& app, const Id& id, SceneStack* stack = nullptr);
void openCourse(Services& app, const Id& id, SceneStack* stack = nullptr);
void openFeatured(Services& app, const Id& id, SceneStack* stack = nullptr);
void openStamp(Services& app, const Id& id, SceneStack* stack = nullptr);
// The tour as it stood in one of the user's runs.
void openStampRun(Services& app, const Id& stamp_id, const Id& history_id);
// A review that is gone opens nothing.
void openReview(Services& app, const Id& id, SceneStack* stack = nullptr);
// Of a user who is gone, the server's message is shown.
void openUserHome(Services& app, const Id& id);

// Fetches nothing: counts the view and opens the link's page.
void openLink(Services& app, const WeblinkInfo& link);

}  // namespace rovido
