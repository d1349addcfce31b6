// The two tutorials: full-screen pages to swipe through, over the screens and the tab bar.
#pragma once

#include "base/lifetime.h"

namespace rovido {

struct Services;

enum class Tutorial { checkin, stamptour };

// `input_callback` runs once, when the user closes it by the cross, the back key or the last page's strip.
void showTutorial(Services& app, Tutorial tutorial, Action input_callback = {});
// Shows it unless it has been closed before, and remembers when it is.
void showTutorialOnce(Services& app, Tutorial tutorial);

}  // namespace rovido
