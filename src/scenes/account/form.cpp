/*
 * Supplies the parts that the account screens share: their frame, a native text field with its
 * line and delete button, an underlined link, two kinds of error callback and a way to close.
 * Screens build with these in create and pass the callbacks along with their server requests.
 */
#include "scenes/account/form.h"

#include "ui/dialogs.h"
#include "ui/native_displays.h"

namespace rovido {
namespace {

constexpr Color restingLine = grey(220);

// An e-mail field gets the e-mail input type, a password field is secure, and only a nickname
// field has corrects set; the last two use the standard input type.
FieldOptions fieldOptions(std::string placeholder, FieldKind kind) {
  return {.placeholder = std::move(placeholder),
          .inputType = kind == FieldKind::email ? InputType::email : InputType::standard,
          .isSecure = kind == FieldKind::password,
          .corrects = kind == FieldKind::nickname};
}

}  // namespace

void addAccountFrame(SceneObject& scene, const AccountFrameOptions& options) {
  scene.permitAlarm = {.pop = options.permitsAlarms, .push = options.permitsAlarms};
  newBackdrop(scene, white).onTap([&widgets = scene.stage().widgets] { widgets.clearKeyboardFocus(); });
  // With std::nullopt there is no corner button, as on the nickname forms.
  if (options.button) {
    getBackButton(scene, *options.button).place(Anchor::left, {0, SCALE::SCENE_TITLE_HEIGHT / 2});
  }
}

// The field is narrower than its line by 60_h, its own height, which leaves the right end to the
// delete button.
AccountField::AccountField(Group& parent, std::string_view placeholderKey, FieldKind kind)
    : Group(parent),
      field_(add<TextField>(Size{480_w - 60_h, 60_h},
                            fieldOptions(Ui::of(parent).getMessage(placeholderKey), kind))),
      under_line_(add<Rectangle>(Size{480_w, 1})),
      btn_delete_(newImage(*this, G_IMG_DIR + "signup/btn_delete.png")) {
  field_.place(Anchor::topLeft, {});
  under_line_.place(Anchor::topLeft, {0, field_.bottom()});
  btn_delete_.place(Anchor::right, {under_line_.right(), field_.centerY()});
  setCenterX(screen().centerX);

  // Sets the resting look by hand, because the listener below acts only when editing begins or
  // ends.
  showEditing(false);
  addNativeDisplay(field_);
  aniTextFieldListener(
      field_, {.beganAction = [this] { showEditing(true); }, .endAction = [this] { showEditing(false); }});
  setAction(btn_delete_, [this] { field_.setText(""); });
}

void AccountField::showEditing(bool editing) {
  under_line_.setFill(editing ? COLOR::PRIMARY_DEEP : restingLine);
  btn_delete_.setVisible(editing);
}

Group& newTextLink(Group& parent, const TextLinkOptions& options) {
  Group& link = parent.add();
  Text& text = getFixWidthText(link, {.text = Ui::of(parent).getMessage(options.textKey),
                                      .width = options.width,
                                      .fontSize = options.fontSize,
                                      .align = Align::left,
                                      .color = accountGrey});
  auto& under_line = link.add<Rectangle>(Size{text.width(), 1}, accountGrey);
  under_line.setTop(text.bottom());
  // The line copies the text's colour, so the text must change first.
  const auto showPressed = [&text, &under_line](bool pressed) {
    text.setColor(pressed ? COLOR::PRIMARY_DEEP : accountGrey);
    under_line.setFill(text.color());
  };
  setPressAction(link, showPressed, options.action);
  return link;
}

// Leaves the native fields as they are, so it suits requests sent without hiding them, such as
// Signin's.
std::function<void(const Failure&)> alertRefusal(Services& app) {
  return [&app](const Failure& failure) { app.alerts.showText(failure.words(app.translate)); };
}

std::function<void(const Failure&)> showRefusal(SceneObject& scene) {
  return [&scene](const Failure& failure) {
    scene.allNativeDisplayShow();  // so that the dialog, which covers the fields, gives them back
    showAlert(scene, {.text = failure.words(Ui::of(scene).translate)});
  };
}

// With A, this scene and B stacked in that order, backScene would act on B; removeScene takes this
// scene out and leaves A and B.
void closeScreen(SceneObject& scene) {
  SceneStack& stack = scene.stack();
  stack.top() == &scene ? stack.backScene() : stack.removeScene(scene);
}

}  // namespace rovido
