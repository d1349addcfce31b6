// Fitting, line breaking, the composite labels and the formatters.
#include "base/text.h"
#include "store/translate_manager.h"
#include "support/widget_test.h"
#include "ui/format.h"
#include "ui/labels.h"
#include "ui/text_fitting.h"
#include "ui/text_layout.h"

namespace rovido {
namespace {

using Texts = WidgetTest;

TEST_F(Texts, FittingShrinksAPointAtATimeAndWrapsOnlyOnReachingTheMinimum) {
  const std::string words = "Gyeongbokgung Palace at night";
  // The width given is that of the words at `fitsAt`, so the size that fits is known in advance.
  // From 16 with minimum 14 and a fit at 12, the size drops to 15, then 14, and there the text
  // wraps into two lines. The minimum counts only when a step down lands on it: starting at 14
  // with minimum 14 goes on to 12, and starting at 15 below a minimum of 20 goes on to 9, both in
  // one line.
  const struct {
    double start, minimum, fitsAt, size;
    size_t lines;
  } cases[] = {
      {16, 14, 16, 16, 1}, {16, 14, 15, 15, 1}, {16, 14, 12, 14, 2}, {15, 20, 9, 9, 1}, {14, 14, 12, 12, 1}};
  for (const auto& c : cases) {
    const double width = ui().fonts.width(words, {.size = c.fitsAt});
    const Text& text = getFixWidthText(
        page(), {.text = words, .width = width, .fontSize = c.start, .min_fontSize = c.minimum});
    EXPECT_EQ(text.fontSize(), c.size);
    EXPECT_EQ(text.lineCount(), c.lines);
  }
  // Nothing fits a width of 1, and the shrinking ends at size 1 instead of going on to zero.
  EXPECT_EQ(getFixWidthText(page(), {.text = words, .width = 1, .min_fontSize = 30}).fontSize(), 1);

  const Text& wrapped = getFixHeightText(page(), {.text = words, .width = 120, .height = 40});
  EXPECT_EQ(wrapped.lineCount(), 2);
  EXPECT_LE(wrapped.height(), 40);
  // A line of size 10 is 13 high, so it fits into 14.
  EXPECT_EQ(getFixWidthHeightText(page(), {.text = "A", .height = 14}).fontSize(), 10);
}

// Each character one unit wide.
struct Monospace final : Fonts {
  void setLanguage(Language) override {}
  // getLength counts characters, not bytes, so a Korean syllable is one unit wide like a Latin
  // letter.
  double width(std::string_view line, Font) override { return static_cast<double>(getLength(line)); }
  std::unique_ptr<ShapedLine> shape(std::string_view, Font) override { return {}; }
};

// Text with nothing but blanks becomes a single "-". Spaces before a line feed are dropped, those
// after it are kept, and bytes that are not valid UTF-8 pass through whole.
TEST(LineBreaking, FiveCharactersToALine) {
  Monospace fonts;
  // A line closes with the character that takes it past 5. It is cut at an earlier space if it has
  // one, and that space is dropped; otherwise the sixth character stays on it. "ab cd " passes 5
  // at its second space, so "ab" is cut off and "cd ef " is tried next, while "aaaaa " has no
  // earlier space and keeps its own. In "abcdef\ng" the f has already closed the line, so the line
  // feed adds an empty one.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {"-"}},
      {" \n ", {"-"}},
      {"a\r\nb", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a \n  \n b \nc", {"a", " b", "c"}},
      {"ab cd ef gh", {"ab", "cd", "ef gh"}},
      {"aaaaa bbbbb ccc", {"aaaaa ", "bbbbb ", "ccc"}},
      {"aaaaa  bbbbb", {"aaaaa ", "", "bbbbb"}},
      {"가나다라마바사아자차카타", {"가나다라마바", "사아자차카타"}},
      {"abcdef\ng", {"abcdef", "", "g"}},
      {"\xff\xfe\xea", {"\xff\xfe\xea"}}};
  for (const auto& [text, lines] : cases) EXPECT_EQ(myText::breakLines(fonts, text, {}, 5), lines) << text;
}

TEST(Ellipsis, KeepsWhatFitsAndEndsTheRestInOne) {
  Monospace fonts;
  // The ellipsis counts towards the five: "Pala" and the sign fill it exactly. "Two " with the
  // sign would fit as well, but the space before the sign is dropped.
  const std::pair<std::string, std::string> cases[] = {{"Short", "Short"},
                                                       {"Palaces", "Pala\u2026"},
                                                       {"Two words", "Two\u2026"},
                                                       {"경복궁의 밤", "경복궁의\u2026"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(ellipsized(fonts, text, {}, 5), shown) << text;
}

TEST_F(Texts, LinesStackAndAlignWithinTheirBacking) {
  auto& text =
      myText::newText(page(), "a\n\nb", {.width = 200, .lineSpace = 2, .size = 10, .align = Align::right});
  EXPECT_EQ(text.getLineCnt(), 3);
  EXPECT_DOUBLE_EQ(text.width(), 200);
  // Three lines of 13 and the two gaps of 2 between them make 43; the empty middle line takes its
  // full height.
  EXPECT_DOUBLE_EQ(text.height(), 3 * 13 + 2 * 2);
  EXPECT_DOUBLE_EQ(text.getLine(3).right(), 200);
  EXPECT_EQ(myText::newTagText(page(), "hello", {"Mina", "Jun"}).getLine(1).text(), "Mina Jun hello");
}

TEST_F(Texts, TheTagsCoverTheNicknamesThatBeginAComment) {
  const auto& comment = myText::newTagText(page(), "hello", {"mina", "jun"});
  EXPECT_EQ(comment.getLine(1).text(), "mina jun hello");
  EXPECT_EQ(comment.txt_tag->text(), "mina jun");
  // The tag text repeats the opening words of the first line as an object of its own, so both must
  // start at the same point or the words would show double.
  EXPECT_DOUBLE_EQ(comment.txt_tag->stageBounds().left, comment.getLine(1).stageBounds().left);
  EXPECT_DOUBLE_EQ(comment.txt_tag->stageBounds().top, comment.getLine(1).stageBounds().top);
}

TEST_F(Texts, KeywordChipsStopAtTheirCountOrWidth) {
  const std::vector<std::string> keywords{"palace", "night", "a", "walk", "family"};
  Group& row = getKeyword(page(), keywords);
  ASSERT_EQ(row.children().size(), 3);
  const double secondEnds = row.children()[1]->right();
  // The limit is inclusive: a chip that ends exactly on it stays, and one unit less drops it. If
  // even the first chip is too wide, the row is empty.
  EXPECT_EQ(getKeyword(page(), keywords, {.limitWidth = secondEnds}).children().size(), 2);
  EXPECT_EQ(getKeyword(page(), keywords, {.limitWidth = secondEnds - 1}).children().size(), 1);
  EXPECT_THAT(getKeyword(page(), keywords, {.limitWidth = 5}).children(), IsEmpty());
}

TEST_F(Texts, TheCounterPairKeepsACountThatIsNotGiven) {
  auto& pair = getCountLikeAndReview(page(), {.countRreview = 7});
  // An empty second count leaves the review count at the 7 given on creation.
  pair.setCount(12345, {});
  EXPECT_EQ(pair.txt_count_interest.text(), "Saved 12345");
  EXPECT_EQ(pair.txt_count_review.text(), "Reviews 7");
  EXPECT_DOUBLE_EQ(pair.txt_count_review.left() - pair.txt_count_interest.right(), 12);
}

TEST_F(Texts, ATitleMovesIntoTheRoomOfItsHiddenBadge) {
  auto& title =
      getAwardTitle(page(), {.text = "Notice", .text_award = "NEW", .award_width = 30, .fontSize = 14});
  EXPECT_DOUBLE_EQ(title.award.width(), 30);
  EXPECT_DOUBLE_EQ(title.str.left(), 20);
  title.showAward();
  // The hide follows the show at once, before any fading is done, and the later call must win.
  title.hideAward();
  settle();
  EXPECT_EQ(title.award.alpha(), 0);
  EXPECT_DOUBLE_EQ(title.str.left(), 0);
}

TEST_F(Texts, DistancesAreWholeMetresOrKilometres) {
  setLocationOn(false);
  frame();
  auto& distance = getDistance(page(), {.useGPS = false});
  EXPECT_FALSE(distance.isShown());
  // Metres are cut, not rounded, so 0.9999 km stays "999m" and never reads "1000m". Kilometres are
  // rounded: 1.5 gives 2 and 12.49 gives 12.
  const std::pair<double, const char*> cases[] = {
      {0, "0m"}, {0.9999, "999m"}, {1, "1km"}, {1.5, "2km"}, {12.49, "12km"}};
  for (const auto& [kilometres, text] : cases) {
    distance.refreshDistance(kilometres);
    EXPECT_EQ(distance.label.text(), text);
  }
  EXPECT_TRUE(distance.isShown());
  // Location is off and this label has not opted out of GPS, so the given distance of 3 is not
  // shown.
  EXPECT_EQ(getDistance(page(), {.distance = 3}).label.text(), "GPS Off");
}

TEST_F(Texts, PricesAndTicketNumbersAreGrouped) {
  // Digits are grouped in threes before the decimal point and left alone after it. Words around a
  // number are kept, and the currency sign is added even where there is no number.
  const std::pair<const char*, std::string> prices[] = {
      {"0", "0"},          {"123", "123"},   {"123456", "123,456"},          {"1234.5678", "1,234.5678"},
      {"-1500", "-1,500"}, {"free", "free"}, {"from 12000~", "from 12,000~"}};
  for (const auto& [price, text] : prices) EXPECT_EQ(convertPrice(ui().translate, price), "₩" + text);
  EXPECT_EQ(convertPrice(ui().translate, 1e9), "₩1,000,000,000");

  // A pack may name the one value either way.
  LanguagePack pack{.message =
                        Json::decode(R"({"south_korea_currency": {"US": "{val1} won, {val} won, {val2}"}})")};
  const TranslateManager translate(pack, UserInfo(), "en");
  // Both {val1} and {val} take the price, while {val2} stays as it is. The {val} inside the price
  // itself survives, so inserted text must not be searched again for placeholders.
  EXPECT_EQ(convertPrice(translate, "{val}1500"), "{val}1,500 won, {val}1,500 won, {val2}");
  // Groups of four are split by hyphens, with a shorter last group allowed; exactly four
  // characters get no trailing hyphen.
  EXPECT_EQ(convertTicketNo("ab12cd34ef"), "AB12-CD34-EF");
  EXPECT_EQ(convertTicketNo("abcd"), "ABCD");
}

TEST(Formats, DistancesInMetresUpToAKilometreThenToOneDecimal) {
  // The unit is chosen before rounding, so 999.6 reads "1000m" and not "1km". Kilometres keep one
  // decimal unless it is zero: 1060 gives 1.1 and 1000 gives 1.
  for (const auto& [metres, text] : std::vector<std::pair<double, std::string>>{
           {0, "0m"}, {445.5, "446m"}, {999.6, "1000m"}, {1000, "1km"}, {1060, "1.1km"}, {12460, "12.5km"}}) {
    EXPECT_EQ(metresText(metres), text) << metres;
  }
}

}  // namespace
}  // namespace rovido
