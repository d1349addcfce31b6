// Native widgets as the screens use them: hooks for a field's phases, and the inline multi-line box.
#pragma once

#include <string>

#include "engine/native_views.h"
#include "ui/style.h"

namespace rovido {

// Lists a native widget with the screen that it stands on, or else with the current one.
void addNativeDisplay(DisplayObject& widget);

struct FieldHooks {
  Action beganAction;  // it got the focus
  Action editAction;
  Action action;  // the return key, which on an iPhone then closes the keyboard
  Action endAction;
};
void aniTextFieldListener(TextField& field, FieldHooks hooks);

struct InlineTextBoxOptions {
  Size size = screen().size();
  std::string placeholder;
  FONT font = FONT::NORMAL;
  double fontSize = FONT_SIZE::EDITOR;
  Color fontColor = COLOR::EDITOR;
  Action focusCallback;
  Action unFocusCallback;
};

// A multi-line box that is edited in place, and hidden until it is shown. Its origin is its centre.
class InlineTextBox final : public Group {
 public:
  enum class State { unfocus, focus };

  InlineTextBox(Group& parent, const InlineTextBoxOptions& options);

  void show(bool focus = false);
  void hide();
  std::string getText() const { return field.text(); }
  void setText(const std::string& text = {}) { field.setText(text); }
  // Whether the keyboard types into it.
  State state() const { return state_; }

  TextField& field;

 private:
  State state_ = State::unfocus;
};

inline InlineTextBox& getTextField(Group& parent, const InlineTextBoxOptions& options) {
  return parent.add<InlineTextBox>(options);
}

// Does nothing: web pages open through the web page screen or the native bridge.
inline void showWebView(std::string_view /*url*/, std::string_view /*title*/) {}

}  // namespace rovido
