// The Device menu: the controls of what a phone would supply.
#pragma once

class QMenu;

namespace rovido::desktop {

class Device;

// With the sample server its catalogue's places are offered to move to, and its items as push messages.
void fillDeviceMenu(QMenu& menu, Device& device, bool usesSampleServer);

}  // namespace rovido::desktop
