/*
 * Checks where text is broken into lines, using a font in which widths are plain character counts,
 * and then how a text object grows on the stage. The wrapping tests need no stage, since
 * TextLayout works from the fonts alone.
 */
#include "engine/text.h"

#include "base/text.h"
#include "engine/engine_test.h"

namespace rovido {
namespace {

// Every character is one unit wide.
class EvenFonts final : public Fonts {
 public:
  void setLanguage(Language) override {}
  double width(std::string_view line, Font) override {
    double count = 0;
    // Steps by whole UTF-8 characters, so a Hangul syllable of three bytes still counts as one.
    for (; !line.empty(); ++count) line.remove_prefix(firstCharacter(line).size());
    return count;
  }
  std::unique_ptr<ShapedLine> shape(std::string_view, Font) override { return nullptr; }
};

TEST(TextWrapping, BreaksWhereTheScriptAllows) {
  // Korean breaks at spaces although "산" would still fit in 7, while Chinese breaks between
  // characters. "步" moves down with "。", which may not begin a line. At width 0.5 a line still
  // takes one character.
  const struct {
    std::string text;
    std::optional<double> width;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 5, {""}},
      {"one two three", {}, {"one two three"}},
      {"one two three", 7, {"one two", "three"}},
      {"one   two", 4, {"one", "two"}},
      {"one\n\ntwo\n", 9, {"one", "", "two", ""}},
      {"one\r\ntwo", 3, {"one", "two"}},
      {"unbreakable", 5, {"unbre", "akabl", "e"}},
      {"ab", 0.5, {"a", "b"}},
      {"서울 고궁 산책길", 7, {"서울 고궁", "산책길"}},
      {"首尔的古宫", 3, {"首尔的", "古宫"}},
      {"古宫漫步。好", 4, {"古宫漫", "步。好"}},
      {"ここは「宮」", 4, {"ここは", "「宮」"}},
  };
  EvenFonts fonts;
  for (const auto& [text, width, expected] : cases) {
    std::vector<std::string> lines;
    for (const auto& line : TextLayout::of(fonts, text, {}, width).lines)
      lines.push_back(text.substr(line.begin, line.length));
    EXPECT_EQ(lines, expected) << text;
  }
}

using TextObject = EngineTest;

TEST_F(TextObject, GrowsAwayFromItsAnchor) {
  Text& text = root.add<Text>(TextOptions{.text = "Seoul", .width = 60, .fontSize = 10});
  text.place(Anchor::topLeft, {});
  EXPECT_EQ(root.bounds(), (Rect{0, 0, 60, 13}));
  text.setText("Seoul Gyeongju");
  // The second line adds 13 units at the bottom while the top stays at 0.
  EXPECT_EQ(root.bounds(), (Rect{0, 0, 60, 26}));
}

}  // namespace
}  // namespace rovido
