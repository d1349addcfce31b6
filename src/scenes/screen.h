// The base of every screen, and the headers that nearly all of them need.
#pragma once

#include "components/services.h"
#include "ui/images.h"
#include "ui/screen_frame.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"

namespace rovido {

template <class Route>
class Screen : public SceneWith<Route> {
 public:
  Screen(Group& stack, Services& app, Route route) : SceneWith<Route>(stack, std::move(route)), app(app) {}

 protected:
  Services& app;
};

}  // namespace rovido
