// What must hold whenever the app is at rest, whatever the user and the server have done.
#pragma once

#include <string>

#include "harness/driver.h"

namespace rovido::harness {

// Lets the app come to rest, closing each alert by its last button. Gives the first invariant that is then
// broken; nothing when all hold, or when the app has ended or shows the maintenance page.
std::string brokenAtRest(Driver& driver);

// Dialogs, viewers, panels and the check-in popup: all that the back key would close.
size_t openOverlays(const Driver& driver);
bool showsMaintenancePage(const Driver& driver);
// In the layers above the screens, or nowhere on the stage.
size_t objectsOutsideScreens(const Driver& driver);

}  // namespace rovido::harness
