/*
 * Shrinks a text's font until its measured layout fits, or cuts a text short with an ellipsis.
 * Measuring needs only the fonts, so a Text is added to the parent once, at its final size. The
 * three getFix functions share fit and differ in their limits and in whether the text is measured
 * wrapped.
 */
#include "ui/text_fitting.h"

#include <limits>

#include "base/text.h"
#include "engine/stage.h"

namespace rovido {
namespace {

constexpr double noLimit = std::numeric_limits<double>::infinity();

Text& fit(Group& parent, const FitOptions& options, std::optional<double> width, double height, bool wraps) {
  TextOptions text{options.text, wraps ? width : std::nullopt, options.font, options.fontSize, options.align,
                   options.color};
  const auto fits = [&] {
    const Size size =
        TextLayout::of(parent.stage().fonts, text.text, {text.font, text.fontSize}, text.width).size;
    return size.width <= width.value_or(noLimit) && size.height <= height;
  };
  while (!fits()) {
    text.fontSize = std::max(text.fontSize - 1, 1.0);
    // From 16 with a minimum of 12, the sizes 16 to 13 are measured and 12 is taken unmeasured.
    // Setting the width here lets a text that was measured unwrapped wrap after all.
    if (text.fontSize == options.min_fontSize || text.fontSize == 1) {
      text.width = width;
      break;
    }
  }
  return parent.add<Text>(std::move(text));
}

}  // namespace

Text& getFixWidthText(Group& parent, const FitOptions& options) {
  return fit(parent, options, options.width.value_or(screen().w), noLimit, false);
}

std::string ellipsized(Fonts& fonts, std::string_view text, Font font, double width) {
  if (fonts.width(text, font) <= width) return std::string(text);
  static constexpr std::string_view ellipsis = "\u2026";
  std::string kept;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view character = firstCharacter(rest);
    // The ellipsis is measured along, so the result fits unless the ellipsis alone is wider than
    // the limit.
    if (fonts.width(kept + std::string(character) + std::string(ellipsis), font) > width) break;
    kept += character;
    rest.remove_prefix(character.size());
  }
  return trim(kept) + std::string(ellipsis);
}

Text& getFixHeightText(Group& parent, const FitOptions& options) {
  return fit(parent, options, options.width, options.height.value_or(screen().h), true);
}

Text& getFixWidthHeightText(Group& parent, const FitOptions& options) {
  return fit(parent, options, options.width, options.height.value_or(screen().h), false);
}

}  // namespace rovido
