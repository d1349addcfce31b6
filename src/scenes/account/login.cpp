// The guest gate: where a guest lands who asks for something that only members can do.
#include "components/onboarding.h"
#include "routes/account.h"
#include "scenes/screen.h"

namespace rovido {
namespace {

class Login final : public Screen<routes::Login> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    permitAlarm = {.pop = false, .push = false};
    newBackdrop(*this, white);
    newOnboarding(*this, app, {.topInset = 60_h});
    getBackButton(*this, BackButton::close).place(Anchor::left, {0, SCALE::SCENE_TITLE_HEIGHT / 2});
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::Login route) {
  return stack.newScene<Login>(app, route);
}

}  // namespace rovido
