/*
 * Shows the shared onboarding, inset from the top by the title's height.
 */
#include "scenes/account/login.h"

#include "components/onboarding.h"

namespace rovido::scenes {

void Login::create() {
  addAccountFrame(*this, {.button = BackButton::close});
  newOnboarding(*this, app, {.topInset = SCALE::SCENE_TITLE_HEIGHT});
}

}  // namespace rovido::scenes
