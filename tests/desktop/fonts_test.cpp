/*
 * Checks the widths QtFonts reports against Qt's own metrics for all 11,172 Hangul syllables in
 * two faces, and checks how the width of a line of emoji scales and where it stops growing.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "desktop/qt_fonts.h"

namespace rovido::desktop {
namespace {

TEST(Fonts, MeasureEveryHangulSyllableAsWideAsItIsDrawn) {
  QString syllables;
  for (char16_t code = u'가'; code <= u'힣'; ++code) syllables += code;
  QtFonts fonts;
  for (const FONT face : {FONT::NORMAL, FONT::BOLD}) {
    const QFontMetricsF drawn(fonts.qtFont(face, 64));
    for (const QChar syllable : syllables) {
      ASSERT_NEAR(fonts.width(QString(syllable).toStdString(), {face, 64}), drawn.horizontalAdvance(syllable),
                  0.05);
    }
  }
}

TEST(Fonts, MeasureALineOfEmojiOnlyAsFarAsItIsDrawn) {
  const auto smiles = [](int count) { return QString("😀").repeated(count).toStdString(); };
  QtFonts fonts;
  const double ten = fonts.width(smiles(10), {.size = 20});
  EXPECT_GT(ten, 100);
  EXPECT_DOUBLE_EQ(fonts.width(smiles(10), {.size = 10}), ten / 2);
  // 8000 emoji measure no wider than 500, so the width must stop growing at 500 or sooner.
  EXPECT_EQ(fonts.width(smiles(8000), {.size = 20}), fonts.width(smiles(500), {.size = 20}));
}

}  // namespace
}  // namespace rovido::desktop
