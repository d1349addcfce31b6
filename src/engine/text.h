// A text on the display: one line as wide as it needs, or wrapped at a width.
#pragma once

#include <string>
#include <vector>

#include "engine/display_object.h"
#include "platform/graphics.h"
#include "platform/native_widgets.h"

namespace rovido {

struct TextOptions {
  std::string text;
  std::optional<double> width;  // wraps at this width and is as wide; otherwise only line feeds break
  FONT font = FONT::NORMAL;
  double fontSize = 13;
  Align align = Align::left;
  Color color = white;
};

struct TextLayout {
  struct Line {
    size_t begin;  // bytes
    size_t length;
    double width;
  };

  // Measures without building anything. A line breaks at a space, between Chinese or Japanese characters,
  // or, failing both, wherever it is full.
  static TextLayout of(Fonts& fonts, std::string_view text, Font font, std::optional<double> width);

  std::vector<Line> lines;  // at least one
  Size size;
};

class Text final : public DisplayObject {
 public:
  Text(Group& parent, TextOptions options);

  const std::string& text() const { return options_.text; }
  double fontSize() const { return options_.fontSize; }
  Color color() const { return options_.color; }
  size_t lineCount() const { return layout_.lines.size(); }
  Text& setText(std::string text);
  Text& setColor(Color color);

  Rect localBounds() const override { return Rect::around({}, layout_.size); }
  // Glyphs may stand out of their lines a little.
  Rect inkBounds() const override { return localBounds().inset(-options_.fontSize / 2); }
  void paint(Canvas& canvas, const Placement& placement) override;

 private:
  Font font() const { return {options_.font, options_.fontSize}; }
  void layOut();

  TextOptions options_;
  TextLayout layout_;
  std::vector<std::unique_ptr<ShapedLine>> shaped_;  // each line is shaped when it first comes into view
};

}  // namespace rovido
