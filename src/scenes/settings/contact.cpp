/*
 * Builds the inquiry form for two routes out of one template, checks what was typed and sends it.
 * create() lays out the fields, submit() reads and sends them, and then either sent() or the error
 * handler takes over. The title and the address are native fields, so showFields() takes them away
 * while the editor page is open or a request runs. addBody() sets just one of box_ and inlineBox_;
 * the other stays null, and later methods tell the two forms apart by that.
 */
#include "scenes/settings/contact.h"

#include "base/text.h"
#include "ui/dialogs.h"
#include "ui/form_checks.h"
#include "ui/native_displays.h"
#include "ui/text_box.h"

namespace rovido::scenes {
namespace {

// Decided at compile time, so each form holds only its own branch of addBody() and sent().
template <class Route>
constexpr bool typesInPlace = std::is_same_v<Route, routes::InfoContact>;

// A text whose getLength() is 9 is refused; one of 10 passes.
constexpr size_t leastCharacters = 10;
constexpr Color restingLine = grey(220);

double fieldWidth() { return 480_w; }
double fieldHeight() { return 60_h; }
double bodyHeight() { return 180_h; }
double rowGap() { return 40_h; }

}  // namespace

template <class Route>
void ContactForm<Route>::create() {
  ScreenFrame& frame =
      newScreenFrame(*this, {.title = this->app.getMessage("contact_us"), .button = BackButton::close});
  // Each top is the last one plus that field's height and a gap: the title starts 40_h below the
  // body's top, the text at 40 + 60 + 40 = 140_h, the address at 140 + 180 + 40 = 360_h.
  double top = frame.bodyArea().top + rowGap();
  title_ = &addField(frame.body, "inquiry", top);
  top += fieldHeight() + rowGap();
  addBody(frame.body, top);
  top += bodyHeight() + rowGap();
  email_ = &addField(frame.body, "answer_email", top);

  frame.body
      .add<LabelButton>(LabelButtonOptions{
          .label = this->app.getMessage("submit"), .size = {600_w, 100_h}, .action = [this] { submit(); }})
      .place(Anchor::bottom, {screen().centerX, screen().h - 30_h});
}

template <class Route>
void ContactForm<Route>::beganHide() {
  // Native fields do not leave with the drawn screen, so they are hidden here; afterShow() brings
  // them back.
  this->app.ui.widgets.clearKeyboardFocus();
  showFields(false);
}

// A line under the field takes the primary colour while the field is edited.
template <class Route>
TextField& ContactForm<Route>::addField(Group& parent, std::string_view placeholderKey, double top) {
  Group& row = parent.add();
  auto& field = row.add<TextField>(Size{fieldWidth(), fieldHeight()},
                                   FieldOptions{.placeholder = this->app.getMessage(placeholderKey)});
  field.place(Anchor::topLeft, {});
  // The listener below keeps a reference to this line, so the line must last as long as the field;
  // both stand in the same row.
  auto& under_line = row.add<Rectangle>(Size{fieldWidth(), 1}, restingLine);
  under_line.place(Anchor::topLeft, {0, field.bottom()});
  row.place(Anchor::top, {screen().centerX, top});

  // Hidden until afterShow(), or it would lie over the screen before the form has come in.
  field.setVisible(false);
  addNativeDisplay(field);
  aniTextFieldListener(field, {.beganAction = [&under_line] { under_line.setFill(COLOR::PRIMARY_DEEP); },
                               .endAction = [&under_line] { under_line.setFill(restingLine); }});
  return field;
}

template <class Route>
void ContactForm<Route>::addBody(Group& parent, double top) {
  const Size size{fieldWidth(), bodyHeight()};
  Group* body = nullptr;
  if constexpr (typesInPlace<Route>) {
    body = inlineBox_ = &getTextField(parent, {.size = size});
  } else {
    body = box_ = &newTextBox(parent, {.size = size,
                                       .showCallBack = [this] { showFields(false); },
                                       .hideCallBack = [this] { showFields(true); }});
  }
  body->place(Anchor::top, {screen().centerX, top});
}

template <class Route>
std::string ContactForm<Route>::bodyText() const {
  return inlineBox_ ? inlineBox_->getText() : box_->getText();
}

template <class Route>
void ContactForm<Route>::showFields(bool visible) {
  title_->setVisible(visible);
  email_->setVisible(visible);
  // The editor's box is left as it is; only the one typed in place is switched.
  if (!inlineBox_) return;
  visible ? inlineBox_->show() : inlineBox_->hide();
}

// The title and the address go as typed; only the editor trims what it keeps.
template <class Route>
void ContactForm<Route>::submit() {
  Services& app = this->app;
  const std::string title = title_->text(), body = bodyText(), email = email_->text();
  // Each pair is a condition that refuses the form and the key of its message. A blank form meets
  // all three.
  if (!passes(app.alerts, {{email.empty(), "please_email"},
                           {getLength(body) < leastCharacters, "least_10_characters"},
                           {title.empty(), "inquiry"}})) {
    return;
  }
  // The fields would lie above the loading overlay. They are hidden, not cleared, so a failed
  // sending can be tried again.
  showFields(false);
  app.RVN.submitContact(title, body, email,
                        {.owner = *this,
                         .hold = app.LoadingLayer.hold(),
                         .onOk = [this] { sent(); },
                         .onErr =
                             [this](const Failure&) {
                               showFields(true);  // the dialog covers them while it shows
                               showAlert(*this, {.text = this->app.getMessage("net_error")});
                             }});
}

// The form's alert stays over the screen beneath once the form has gone; the older form waits for its
// dialog.
template <class Route>
void ContactForm<Route>::sent() {
  if constexpr (typesInPlace<Route>) {
    showFields(true);
    showAlert(*this,
              {.text = this->app.getMessage("complete_contact_up"), .okCallBack = [this] { close(); }});
  } else {
    this->app.alerts.show("complete_contact_up");
    close();
  }
}

// Also when a push message has opened a screen above the form meanwhile.
template <class Route>
void ContactForm<Route>::close() {
  SceneStack& stack = this->stack();
  // backScene() leaves the top screen, which would be the wrong one if another stands above the
  // form.
  stack.top() == this ? stack.backScene() : stack.removeScene(*this);
}

// The template's methods are defined in this file, so a further route needs its own line here to
// link.
template class ContactForm<routes::Contact>;
template class ContactForm<routes::InfoContact>;

}  // namespace rovido::scenes
