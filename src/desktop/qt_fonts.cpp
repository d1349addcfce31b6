/*
 * Measures and shapes single lines of text. A width is the sum of cached advances in ems, times
 * the font size; a line with a character that has no advance of its own is measured whole by Qt
 * instead. Both caches are kept apart by language and by weight, since each combination is another
 * font.
 */
#include "desktop/qt_fonts.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include "base/text.h"
#include "desktop/qt_values.h"

namespace rovido::desktop {
namespace {

constexpr int measuringSize = 64;
constexpr size_t longestLine = 2000;  // bytes; far more than a screen can show
constexpr size_t mostShapedWidths = 1000;
constexpr double baselineBelowCenter = 0.37;  // ems; centres Hangul and capitals in their line

QString familyOf(Language language) {
  constexpr PerLanguage<const char*> regions{{"KR", "KR", "JP", "SC"}};
  return QStringLiteral("Noto Sans CJK ") + regions[language];
}

}  // namespace

QFont QtFonts::qtFont(FONT face, double pixelSize) const {
  QFont font(QStringList{familyOf(language_), QStringLiteral("Noto Color Emoji")});
  font.setPixelSize(std::max(1, qRound(pixelSize)));
  font.setBold(face == FONT::BOLD);
  // Kerning would make a drawn line differ from the sum of advances that width() returns.
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

std::optional<double> QtFonts::advance(char32_t code, FONT face) {
  // Asking the font reads a glyph's whole outline, and all Hangul syllables are equally wide.
  if (code >= U'가' && code <= U'힣') code = U'가';
  Face& cached = faces_[language_][face == FONT::BOLD ? 1 : 0];
  // The entry starts out empty and stays so on the early returns below, so a character that needs
  // shaping is also looked up only once.
  const auto [entry, isNew] = cached.advances.try_emplace(code);
  if (!isNew) return entry->second;

  if (code < ' ') return entry->second = 0;
  if (QChar::isMark(code) || QChar::category(code) == QChar::Other_Format) return std::nullopt;
  if (!cached.raw) cached.raw = QRawFont::fromFont(qtFont(face, measuringSize));
  const QList<quint32> glyphs = cached.raw->glyphIndexesForString(QString::fromUcs4(&code, 1));
  // Glyph 0 means that this font lacks the character, so another font will have to draw it.
  if (glyphs.size() != 1 || glyphs[0] == 0) return std::nullopt;
  return entry->second =
             cached.raw->advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics)[0].x() / measuringSize;
}

// Qt unpacks an emoji's picture each time it measures one, and fitting a text measures it over and over.
double QtFonts::shapedWidth(std::string_view line, FONT face) {
  auto& widths = faces_[language_][face == FONT::BOLD ? 1 : 0].shapedWidths;
  // A full cache is emptied at once, before the insertion, so the new entry survives.
  if (widths.size() == mostShapedWidths) widths.clear();
  const auto [entry, isNew] = widths.try_emplace(std::string(leadingBytes(line, longestLine)));
  if (isNew) {
    entry->second =
        QFontMetricsF(qtFont(face, measuringSize)).horizontalAdvance(toQt(entry->first)) / measuringSize;
  }
  return entry->second;
}

double QtFonts::width(std::string_view line, Font font) {
  double ems = 0;
  for (std::string_view rest = line; !rest.empty();) {
    const std::string_view character = firstCharacter(rest);
    const auto known = advance(codePoint(character), font.face);
    // One such character may join with its neighbours, so the sum so far is dropped and the whole
    // line is shaped. Otherwise advances of 0.5 and 0.9 at size 20 give 28.
    if (!known) return shapedWidth(line, font.face) * font.size;
    ems += *known;
    rest.remove_prefix(character.size());
  }
  return ems * font.size;
}

std::unique_ptr<ShapedLine> QtFonts::shape(std::string_view line, Font font) {
  QString text = toQt(leadingBytes(line, longestLine));
  // Control characters count as zero wide in advance(), so they must not reach the layout either.
  text.removeIf([](QChar c) { return c < u' '; });

  QTextLayout layout(text, qtFont(font.face, font.size * shapingScale));
  QTextOption option;
  option.setUseDesignMetrics(true);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine only = layout.createLine();
  only.setNumColumns(static_cast<int>(text.size()));
  // Moving the line up by its ascent puts the baseline at y = 0, where drawText expects the runs.
  only.setPosition({0, -only.ascent()});
  layout.endLayout();

  auto shaped = std::make_unique<QtShapedLine>();
  shaped->runs = layout.glyphRuns();
  // With a line height of 28 and a size of 20, the baseline is 14 + 7.4 = 21.4 units below the
  // top.
  shaped->baseline = font.lineHeight() / 2 + baselineBelowCenter * font.size;
  return shaped;
}

}  // namespace rovido::desktop
