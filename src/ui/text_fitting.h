// Texts that shrink, a point at a time, until they fit.
//
// On reaching `min_fontSize` the text is wrapped at `width` instead, however high that makes it. The minimum
// counts only when the shrinking arrives at it: a text that starts at or below it shrinks as far as it must.
#pragma once

#include <optional>
#include <string>

#include "engine/text.h"
#include "ui/style.h"

namespace rovido {

struct FitOptions {
  std::string text;
  std::optional<double> width;   // getFixWidthText: the screen's; the others: no limit
  std::optional<double> height;  // the screen's
  FONT font = FONT::NORMAL;
  double fontSize = 25;
  double min_fontSize = 1;
  Align align = Align::center;
  Color color = COLOR::TITLE_COLOR;
};

// One line within the width.
Text& getFixWidthText(Group& parent, const FitOptions& options);
// The text as it is, or its beginning and an ellipsis, whichever fits the width on one line.
std::string ellipsized(Fonts& fonts, std::string_view text, Font font, double width);
// Wrapped at the width, within the height.
Text& getFixHeightText(Group& parent, const FitOptions& options);
// One line within both.
Text& getFixWidthHeightText(Group& parent, const FitOptions& options);

}  // namespace rovido
