// The guest gate: where a guest lands who asks for something that only members can do.
#include "components/onboarding.h"
#include "routes/account.h"
#include "scenes/account/form.h"

namespace rovido {
namespace {

class Login final : public Screen<routes::Login> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    addAccountFrame(*this, {.button = BackButton::close});
    newOnboarding(*this, app, {.topInset = SCALE::SCENE_TITLE_HEIGHT});
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::Login route) {
  return stack.newScene<Login>(app, route);
}

}  // namespace rovido
