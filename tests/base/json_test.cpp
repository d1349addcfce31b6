/*
 * Describes a JSON reader that forgives bad values but not bad structure, and a writer whose
 * output is valid JSON. A value of the wrong kind reads as empty, unset or absent instead of
 * failing, so callers can chain lookups without checks. Sizes, depth and numbers are bounded by
 * the constants of Json. Most tests decode a text and read it back; several encode it again to
 * show that nothing was lost on the way.
 */
#include "base/json.h"

#include <gmock/gmock.h>

namespace rovido {
namespace {

using testing::ElementsAre;

// isSet() follows loose truth: 0 is set, but false, null, "" and even the text "false" are not. A
// number is read from a text only if the whole text is one apart from outer spaces, so "12 km" has
// none.
TEST(Json, ReadsLooseValues) {
  const struct {
    const char* json;
    bool isSet;
    std::string text;
    std::optional<double> number;
  } cases[] = {
      {"12", true, "12", 12},
      {"0", true, "0", 0},
      {"4.0", true, "4", 4},
      {R"(" 37.5 ")", true, " 37.5 ", 37.5},
      {R"("12 km")", true, "12 km", {}},
      {R"("nan")", true, "nan", {}},
      {"true", true, "", {}},
      {"[1]", true, "", {}},
      {"false", false, "", {}},
      {R"("false")", false, "false", {}},
      {R"("")", false, "", {}},
      {"null", false, "", {}},
      {"{broken", false, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const Json json = Json::decode(c.json);
    EXPECT_EQ(json.isSet(), c.isSet);
    EXPECT_EQ(json.text(), c.text);
    EXPECT_EQ(json.number(), c.number);
    // Looking up a member of something that is no object gives an absent value, at any depth.
    EXPECT_TRUE(json["any"]["depth"].isAbsent());
  }
}

// What real servers send now and then. Each spoils only its own value: the rest of the answer reads, and so
// does the answer written out again.
TEST(Json, ABadValueSpoilsOnlyItself) {
  const struct {
    const char* json;
    std::optional<std::string> text;  // none when it reads as absent
  } cases[] = {
      {"\"진주 유등\xEC\xB6\"", "진주 유등\uFFFD"},  // cut inside a syllable
      {"\"\xEC\xB6 \xEC\"", "\uFFFD \uFFFD"},
      {R"("a\ud800b")", "a\uFFFDb"},
      {R"("a\udc00b")", "a\uFFFDb"},
      {R"("\ud800\ud800\udc00")", "\uFFFD\U00010000"},
      // Each broken sequence is one character: a stray continuation, an overlong form, an encoded surrogate,
      // a code point beyond U+10FFFF, and a byte that UTF-8 never has.
      {"\"\x80|\xC0\xAF|\xED\xA0\x80|\xF4\x90\x80\x80|\xFF\"",
       "\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD\uFFFD|\uFFFD"},
      {"NaN", std::nullopt},
      {"Infinity", std::nullopt},
      {"-Infinity", std::nullopt},
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
  };
  // A sequence cut short becomes one U+FFFD, as with EC B6, while bytes that cannot form a
  // character are replaced one by one, so ED A0 80 gives three. Of two high surrogates before a
  // low one, only the second finds its partner. Numbers beyond a double, such as 1e400, read as
  // absent.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // The bad value stands once as a member and once in a list, each time with good neighbours.
    // The id is 2^53 + 1, which a double cannot hold, so it only survives if its digits are kept.
    const std::string document = std::string(R"({"before": ["x", 2], "bad": )") + c.json + R"(, "list": [)" +
                                 c.json + R"(, 3], "after": {"id": 9007199254740993}})";
    for (const Json& json : {Json::decode(document), Json::decode(Json::decode(document).encode())}) {
      ASSERT_TRUE(json.isObject());
      EXPECT_THAT(json["before"].texts(), ElementsAre("x", "2"));
      EXPECT_EQ(json["after"]["id"].text(), "9007199254740993");
      EXPECT_EQ(json["bad"].optionalText(), c.text);
      EXPECT_EQ(json["bad"].isAbsent(), !c.text);
      EXPECT_EQ(json["bad"].number(), std::nullopt);
      // An unreadable entry keeps its place in the list, or the 3 behind it would move to another
      // index.
      ASSERT_EQ(json["list"].items().size(), 2U);
      EXPECT_EQ(json["list"].items()[0].optionalText(), c.text);
      EXPECT_EQ(json["list"].items()[1].integer(), 3);
    }
    EXPECT_TRUE(Json::decode(c.json).isAbsent() == !c.text);
  }

  // Keys are repaired like texts, and the member is then found under the repaired key.
  const Json members = Json::decode("{\"b\xFF\": 1, \"a\": 2}");
  ASSERT_EQ(members.members().size(), 2U);
  EXPECT_EQ(members.members()[1].first, "b\uFFFD");
  EXPECT_EQ(members["b\uFFFD"].integer(), 1);
}

TEST(Json, RefusesOnlyWhatIsNoJsonAtAll) {
  // An unclosed text or bracket and anything after the first value make the whole document absent.
  // A byte order mark and surrounding white space, below, do no harm.
  for (const char* text :
       {"", " ", "<html>", R"({"a": 1)", R"(["a)", "[1] [2]", R"({"a": 1} x)", "nul", "'a"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(Json::decode(text).isAbsent());
  }
  EXPECT_EQ(Json::decode("\xEF\xBB\xBF {\"a\": [1, 2]} \n")["a"].items().size(), 2U);
  EXPECT_EQ(Json::decode(" 12 ").integer(), 12);
}

TEST(Json, WritesEveryNumberAsJson) {
  // Forms that JSON forbids, such as "1." and "-01.50", are read but written properly, as 1 and
  // -1.5. NaN becomes null, which keeps the list's length.
  EXPECT_EQ(Json::decode("[1., -01.50, 0.1, 1E2, 12, NaN]").encode(), "[1,-1.5,0.1,100,12,null]");
  EXPECT_EQ(Json::array({Json(0.1), Json(37.5665), Json(1e20), Json(-3.0), Json(std::nan(""))}).encode(),
            "[0.1,37.5665,1e+20,-3,null]");
}

TEST(Json, KeepsTheFormAndTheDigitsOfAnId) {
  // The number 7 and the text "7" are different ids and go back in the form they came in. The four
  // entries that can be no id are dropped, leaving three of seven.
  const auto ids = Json::decode(R"([7, "7", 9007199254740993, false, "", null, {}])").ids();
  EXPECT_EQ(Json::arrayOf(ids).encode(), R"([7,"7",9007199254740993])");
}

// Converting such a double straight to int is undefined in C++, so the value has to be held within
// range first. A text that is no number gives the fallback, here 3.
TEST(Json, HoldsHugeNumbersWithinAnInt) {
  EXPECT_GT(Json::decode("1e300").integer(), 1'000'000'000);
  EXPECT_LT(Json::decode("-1e300").integer(), -1'000'000'000);
  EXPECT_EQ(Json("many").integer(3), 3);
}

TEST(Json, CutsOffWhatNoScreenCouldBear) {
  std::string korean, list = "[", pack = "{";
  for (int i = 0; i < 20'000; ++i) korean += "가";
  EXPECT_EQ(Json(korean.substr(0, 15'000)).text(), korean.substr(0, 15'000));
  // The limit counts bytes and each syllable takes three, so the cut moves down to a multiple of
  // three.
  EXPECT_EQ(Json(korean).text(), korean.substr(0, Json::longestText / 3 * 3)) << "at a whole character";

  for (int i = 0; i < 3000; ++i) {
    list += "1,";
    pack += "\"key" + std::to_string(i) + "\":1,";
  }
  EXPECT_EQ(Json::decode(list + "1]").ids().size(), Json::longestList);
  // The limit applies to members(), not to the object itself. The key "last" sorts behind all the
  // others, yet it can still be looked up, even after a round through encode().
  const Json messages = Json::decode(pack + R"("last":"here"})");
  EXPECT_EQ(messages.members().size(), Json::longestList);
  EXPECT_EQ(messages.members().front().first, "key0");
  EXPECT_TRUE(
      std::ranges::is_sorted(messages.members(), {}, [](const auto& member) { return member.first; }));
  EXPECT_EQ(Json::decode(Json::object({{"pack", messages}}).encode())["pack"]["last"].text(), "here");

  // These fit in a double, so they are held at the limit, unlike 1e400, which reads as absent.
  EXPECT_EQ(Json::decode("1e308").number(), Json::largestNumber);
  EXPECT_EQ(Json("-1e308").number(), -Json::largestNumber);

  // One bracket, the spaces and "1]" come to exactly longestDocument bytes. A single byte more and
  // the document is refused as a whole, not cut.
  const std::string padded = "[" + std::string(Json::longestDocument - 3, ' ') + "1]";
  EXPECT_EQ(Json::decode(padded).ids().size(), 1U);
  EXPECT_TRUE(Json::decode(padded + " ").isAbsent()) << "not read at all";
}

TEST(Json, RefusesDeepNestingButNotBracketsInTexts) {
  EXPECT_TRUE(Json::decode(std::string(100'000, '[') + std::string(100'000, ']')).isAbsent());
  // The escaped quote does not end the text, so the 200 brackets behind it are characters and add
  // no depth.
  EXPECT_TRUE(Json::decode(R"(["\")" + std::string(200, '[') + R"("])").isArray());
}

TEST(Json, AMemberOutlivesItsDocument) {
  // The document is a temporary that is gone after this line, so the member must keep its own data
  // alive. In texts() the number reads as "2" and null is skipped.
  const Json member = Json::decode(R"({"a": {"b": ["x", 2, null]}})")["a"]["b"];
  EXPECT_THAT(member.texts(), ElementsAre("x", "2"));

  Json built;
  {
    const Json document = Json::decode(R"({"a": {"b": 1}, "c": [2]})");
    built = Json::array({document["a"], Json::object({{"c", document["c"]}})});
  }
  EXPECT_EQ(built.encode(), R"([{"b":1},{"c":[2]}])");
}

TEST(Json, GivesMembersInTheOrderOfTheirKeys) {
  // The key b occurs twice and the later value, 4, wins.
  const Json json = Json::decode(R"({"b": 1, "a": 2, "c": 3, "b": 4})");
  std::vector<std::string> keys;
  for (const auto& [key, member] : json.members()) keys.push_back(key + "=" + member.text());
  EXPECT_THAT(keys, ElementsAre("a=2", "b=4", "c=3"));
  EXPECT_EQ(Json::object({{"z", 1}, {"a", 2}}).encode(), R"({"a":2,"z":1})");
}

// Text that never went through decode() is repaired on writing, and an absent member is left out,
// not written as null.
TEST(Json, WritesBrokenUtf8AndLeavesAbsentMembersOut) {
  EXPECT_EQ(Json::object({{"a", "x\xED"}, {"b", Json()}, {"c", 2.0}}).encode(),
            "{\"a\":\"x\uFFFD\",\"c\":2}");
}

}  // namespace
}  // namespace rovido
