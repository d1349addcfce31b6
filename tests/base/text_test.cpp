/*
 * Shows that text is handled by whole UTF-8 characters and that broken bytes still count and
 * decode to something.
 */
#include "base/text.h"

#include <gmock/gmock.h>

namespace rovido {
namespace {

using testing::ElementsAre;

TEST(Utf8, CountsCharactersAndSurvivesBrokenBytes) {
  EXPECT_THAT(anatomyString("aé한😀"), ElementsAre("a", "é", "한", "😀"));
  // The stray 80 and FF count one each, and the cut-off ED 95 counts as a single character.
  EXPECT_EQ(getLength("\x80\xFF\xED\x95"), 3U);
  EXPECT_EQ(codePoint("한"), U'한');
  EXPECT_EQ(codePoint("😀"), U'😀');
  for (const char* broken : {"", "\x80", "\xED\x95", "\xEDxy", "\xF4\xBF\xBF\xBF"})
    EXPECT_EQ(codePoint(broken), U'\uFFFD');
}

TEST(TextOperations, TrimSplitAndReplace) {
  EXPECT_EQ(trim(" \t서울 역\r\n"), "서울 역");
  EXPECT_EQ(trim(" \n"), "");
  // The separator is a pattern, and empty pieces are dropped. join() below does keep empty parts.
  EXPECT_THAT(split(",a,,b;c,", "[,;]"), ElementsAre("a", "b", "c"));
  EXPECT_EQ(join({"", "a", ""}, ", "), ", a, ");
  // Inserted text is not searched again, or this would never end; an empty search text changes
  // nothing.
  EXPECT_EQ(replaceAll("a-a", "a", "aa"), "aa-aa");
  EXPECT_EQ(replaceAll("a", "", "x"), "a");
  EXPECT_EQ(toUpper("az{한`"), "AZ{한`");
}

}  // namespace
}  // namespace rovido
