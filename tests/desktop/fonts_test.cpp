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

}  // namespace
}  // namespace rovido::desktop
