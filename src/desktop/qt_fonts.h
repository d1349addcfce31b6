// Noto Sans CJK as the phone's system font. It is unhinted and unkerned, so a text is as wide as its
// characters together, at every size of the window.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <array>
#include <unordered_map>

#include "platform/graphics.h"

namespace rovido::desktop {

// Lines are shaped at this many pixels to the content unit, and scaled from there.
inline constexpr double shapingScale = 2;

struct QtShapedLine final : ShapedLine {
  QList<QGlyphRun> runs;  // on the baseline y = 0
  double baseline = 0;    // below the line's top, in content units
};

class QtFonts final : public Fonts {
 public:
  void setLanguage(Language language) override { language_ = language; }
  double width(std::string_view line, Font font) override;
  std::unique_ptr<ShapedLine> shape(std::string_view line, Font font) override;

  QFont qtFont(FONT face, double pixelSize) const;

 private:
  struct Face {
    std::optional<QRawFont> raw;
    std::unordered_map<char32_t, std::optional<double>> advances;
    std::unordered_map<std::string, double> shapedWidths;  // of lines that are more than a sum of advances
  };

  // In ems; nothing for a character whose width only shaping can tell.
  std::optional<double> advance(char32_t code, FONT face);
  double shapedWidth(std::string_view line, FONT face);  // in ems

  Language language_ = Language::US;
  PerLanguage<std::array<Face, 2>> faces_;
};

}  // namespace rovido::desktop
