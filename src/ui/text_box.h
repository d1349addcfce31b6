// A framed preview of a long text. A tap on it opens a full-screen editor.
#pragma once

#include <string>

#include "engine/text.h"
#include "ui/list_view.h"
#include "ui/overlay.h"
#include "ui/style.h"

namespace rovido {

struct TextBoxOptions {
  Size size = screen().size();
  std::string placeholder;
  FONT font = FONT::NORMAL;
  double fontSize = FONT_SIZE::EDITOR;
  Color fontColor = COLOR::EDITOR;
  std::optional<std::string> title;  // the editor's; the message `title_write`
  Size fieldSize{600_w, screen().h - SCALE::SCENE_TITLE_HEIGHT - 60_h};
  Action showCallBack;  // the editor opens
  Action hideCallBack;  // and closes, whichever way
  Color backgroundColor{0.95, 0.95, 0.95};
  std::optional<Color> strokeColor;  // the background's
  bool is_format_input = false;      // the placeholder is a template, which the editor starts with
};

// Anchored at its centre.
class TextBox final : public Group {
 public:
  TextBox(Group& parent, const TextBoxOptions& options);

  // Empty while the box shows its placeholder, or a text equal to it.
  std::string getText() const;
  // Stores it trimmed.
  void setText(std::string_view text);
  void setTextColor(Color color) { txt_content_.setColor(color); }
  void setBgColor(Color color) { bg_.setFill(color); }

  void showInput();
  // Drops what was typed.
  void hideInput();

 private:
  TextBoxOptions options_;
  Rectangle& bg_;
  ListView& scroll_;
  Rectangle& hitArea_;
  Text& txt_content_;
  Weak<Overlay> inputGroup_;
};

inline TextBox& newTextBox(Group& parent, const TextBoxOptions& options) {
  return parent.add<TextBox>(options);
}

}  // namespace rovido
