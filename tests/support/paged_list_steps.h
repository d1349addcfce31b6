// What a user does with the paged list that is on view.
#pragma once

#include "support/test_app.h"

namespace rovido {

inline void pullAtTheEnd(TestApp& app) {
  app.wheel({160, 300}, {0, -5000});
  app.wait(400ms);
}

inline void submitFilter(TestApp& app) {
  app.press("btn_filter_a.png");
  app.press("btn_submit.png");
}

}  // namespace rovido
