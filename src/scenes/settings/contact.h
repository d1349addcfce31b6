// The inquiry to the service: a title, a text of at least ten characters and an address for the answer.
//
// The form that the settings open writes its text in an editor page. The older one, which nothing opens,
// has the text typed in place and says that it is sent in a dialog of its own.
#pragma once

#include "routes/settings.h"
#include "scenes/screen.h"

namespace rovido {
class InlineTextBox;
class TextBox;
class TextField;
}  // namespace rovido

namespace rovido::scenes {

template <class Route>
class ContactForm final : public Screen<Route> {
 public:
  using Screen<Route>::Screen;

 private:
  void create() override;
  void afterShow() override { showFields(true); }
  void beganHide() override;

  TextField& addField(Group& parent, std::string_view placeholderKey, double top);
  void addBody(Group& parent, double top);
  std::string bodyText() const;
  // The native ones, which lie above whatever is drawn.
  void showFields(bool visible);
  void submit();
  void sent();
  void close();

  TextField* title_ = nullptr;
  TextField* email_ = nullptr;
  TextBox* box_ = nullptr;              // the form's
  InlineTextBox* inlineBox_ = nullptr;  // the older form's
};

using Contact = ContactForm<routes::Contact>;
using InfoContact = ContactForm<routes::InfoContact>;

}  // namespace rovido::scenes
