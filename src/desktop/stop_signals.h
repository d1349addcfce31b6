// The signals by which a desktop session, a terminal or a user asks a program to stop.
#pragma once

namespace rovido::desktop {

// From the first SIGTERM, SIGINT or SIGHUP on, the application's event loop ends by its normal road, so that
// what the program does as it ends is done; a second such signal ends the program at once. Needs the
// application object.
void quitOnStopSignals();

}  // namespace rovido::desktop
