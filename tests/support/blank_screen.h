// For testing a component by itself: an empty screen to put it on, and empty stand-ins for those it opens.
#pragma once

#include "support/test_app.h"
#include "ui/images.h"
#include "ui/style.h"

namespace rovido {

template <class Route>
class BlankScreen final : public SceneWith<Route> {
 public:
  using SceneWith<Route>::SceneWith;

 private:
  void create() override { newBackdrop(*this, COLOR::BACKGROUND); }
};

template <class... Route>
void standInFor(TestApp& app) {
  (app.ui().routes.add<Route>([](SceneStack& stack, Route route) -> SceneObject& {
    return stack.newScene<BlankScreen<Route>>(std::move(route));
  }),
   ...);
}

struct BlankRoute {
  static constexpr std::string_view path = "blank";
};

// Starts the app and opens an empty screen. The network's log begins there.
inline SceneObject& launchOnBlankScreen(TestApp& app) {
  app.launch();
  standInFor<BlankRoute>(app);
  app.open(BlankRoute{});
  app.network().clearLog();
  return *app.app().topScreen();
}

}  // namespace rovido
