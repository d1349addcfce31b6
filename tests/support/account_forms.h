// Filling in the account screens' forms.
#pragma once

#include "harness/headless_phone.h"
#include "routes/account.h"
#include "support/test_app.h"

namespace rovido::test {

// Types the texts into the fields on view, from the top, in place of what they held.
inline void fill(TestApp& app, const std::vector<std::string>& texts) {
  const auto fields = app.phone().widgets.visibleWidgets();
  ASSERT_EQ(fields.size(), texts.size()) << app.tree();
  for (size_t i = 0; i < texts.size(); ++i) {
    app.tap(fields[i]->frame.center());
    if (!fields[i]->text.empty()) app.tap("signup/btn_delete.png");
    app.type(texts[i]);
  }
}

inline void submit(TestApp& app, const std::vector<std::string>& texts, std::string_view buttonKey) {
  fill(app, texts);
  app.press(app.message(buttonKey));
}

inline size_t fieldsOnView(TestApp& app) { return app.phone().widgets.visibleWidgets().size(); }

// The text of the top alert, which is then closed; empty when there is none.
inline std::string takeAlert(TestApp& app) {
  std::string text = app.alert();
  if (!text.empty()) app.phone().widgets.answerAlert(0);
  app.rest();
  return text;
}

inline std::string storedUser(TestApp& app, std::string_view key) {
  return app.app().stores.myJson.read("user_data")[key].text();
}

}  // namespace rovido::test
