// What a buyer does in checkout: the page scrolled from its top to a text, a field filled in, a box ticked.
#pragma once

#include "base/screen.h"
#include "support/test_app.h"

namespace rovido::checkout {

inline void scrollTo(TestApp& app, const std::string& text) {
  app.wheel(screen().center(), {0, 20 * screen().h});
  app.rest();
  app.scrollTo(text);
}

inline void typeInto(TestApp& app, const std::string& placeholder, const std::string& text) {
  scrollTo(app, placeholder);
  app.press(placeholder);
  app.type(text);
  app.submit();
  app.rest();
}

// The box at the left of its label.
inline void pressBoxOf(TestApp& app, const std::string& labelKey) {
  scrollTo(app, app.message(labelKey));
  const Rect label = app.find(app.message(labelKey))->bounds;
  app.tap(Point{label.left - 14, label.center().y});
  app.rest();
}

inline void acceptTheTerms(TestApp& app) {
  for (const char* key : {"please_conditions_cancel_purchase", "please_conditions_user_info_collector",
                          "please_conditions_user_info_other_transfer"}) {
    pressBoxOf(app, key);
  }
}

}  // namespace rovido::checkout
