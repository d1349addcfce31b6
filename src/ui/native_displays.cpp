/*
 * Lists native widgets with a screen, ties a text field's input phases to hooks, and builds on
 * both for a multi-line box whose state follows the focus of its field.
 */
#include "ui/native_displays.h"

#include "ui/ui.h"

namespace rovido {

void addNativeDisplay(DisplayObject& widget) {
  if (auto* scene = widget.ancestor<SceneObject>()) return scene->addNativeDisplay(widget);
  // A widget outside any screen goes to the current stack, which lists it with its top screen.
  // Without a current stack it is not listed at all.
  if (SceneStack* stack = Ui::of(widget).currentScene) stack->addNativeDisplay(widget);
}

void aniTextFieldListener(TextField& field, FieldHooks hooks) {
  // This replaces the field's onInput, so a field has one set of hooks at a time.
  field.onInput = [&ui = Ui::of(field), hooks = std::move(hooks)](InputPhase phase) {
    switch (phase) {
      case InputPhase::began: return run(hooks.beganAction);
      case InputPhase::editing: return run(hooks.editAction);
      case InputPhase::ended: return run(hooks.endAction);
      // The other phases return from the switch; only the return key gets to the lines below it.
      case InputPhase::submitted: break;
    }
    run(hooks.action);
    if (ui.phone.system.info().OS == Os::iphone) ui.widgets.clearKeyboardFocus();
  };
}

InlineTextBox::InlineTextBox(Group& parent, const InlineTextBoxOptions& options)
    : Group(parent),
      field(add<TextField>(options.size, FieldOptions{.multiLine = true,
                                                      .placeholder = options.placeholder,
                                                      .font = {options.font, options.fontSize},
                                                      .color = options.fontColor,
                                                      .hasBackground = true})) {
  // The group is hidden, not the field, which the screen shows again after every popup.
  setVisible(false);
  addNativeDisplay(field);
  const auto focusMoved = [this](State state, const Action& callback) {
    return [this, state, callback] {
      // The state changes before the callback runs, so a callback that asks state() gets the new
      // one.
      state_ = state;
      run(callback);
    };
  };
  aniTextFieldListener(field, {.beganAction = focusMoved(State::focus, options.focusCallback),
                               .endAction = focusMoved(State::unfocus, options.unFocusCallback)});
}

void InlineTextBox::show(bool focus) {
  setVisible(true);
  // The field has a visibility of its own, which a popup may have turned off, so showing the group
  // alone would not be enough.
  field.setVisible(true);
  if (focus) field.focus();
}

void InlineTextBox::hide() {
  setVisible(false);
  stage().widgets.clearKeyboardFocus();
}

}  // namespace rovido
