// The purchase panel of a content on sale: a bar at the bottom of the screen with the inquiry and buy
// buttons, and over it, for a member on Android, a panel that slides up with up to three option selectors,
// the order rows, the total and the buy buttons.
#pragma once

#include "api/content.h"
#include "engine/display_object.h"

namespace rovido {

struct Services;

// Made hidden, for `info`, into `parent`; the caller only brings it to the front.
Group& newSaleFrame(Group& parent, Services& app, const ContentInfo& info);

}  // namespace rovido
