#include "scenes/order/present.h"

namespace rovido::scenes {

// Its group stays empty, and no show or hide changes the tab bar.
void Present::create() { tabBar = TabBarMode::untouched; }

}  // namespace rovido::scenes
