// The reply that turns a fetched record into its screen.
#pragma once

#include "api/reply.h"
#include "ui/ui.h"

namespace rovido {

// Holds the loading overlay until the answer, then opens the route with that as its `info`. It belongs to the
// stack's top screen, which there must be.
template <class Route, class Info = decltype(Route::info)>
Reply<Info> opening(SceneStack& stack) {
  return {.owner = *stack.top(),
          .hold = Ui::of(stack).LoadingLayer.hold(),
          .onOk = [&stack](const Info& info) { stack.go(Route{.info = info}); }};
}

}  // namespace rovido
