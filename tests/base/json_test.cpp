#include "base/json.h"

#include <gmock/gmock.h>

namespace rovido {
namespace {

using testing::ElementsAre;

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
    EXPECT_TRUE(json["any"]["depth"].isAbsent());
  }
}

TEST(Json, KeepsTheFormAndTheDigitsOfAnId) {
  const auto ids = Json::decode(R"([7, "7", 9007199254740993, false, "", null, {}])").ids();
  EXPECT_EQ(Json::arrayOf(ids).encode(), R"([7,"7",9007199254740993])");
}

TEST(Json, HoldsHugeNumbersWithinAnInt) {
  EXPECT_GT(Json::decode("1e300").integer(), 1'000'000'000);
  EXPECT_LT(Json::decode("-1e300").integer(), -1'000'000'000);
  EXPECT_EQ(Json("many").integer(3), 3);
}

TEST(Json, CutsOffWhatNoScreenCouldBear) {
  std::string korean, list = "[", pack = "{";
  for (int i = 0; i < 20'000; ++i) korean += "가";
  EXPECT_EQ(Json(korean.substr(0, 15'000)).text(), korean.substr(0, 15'000));
  EXPECT_EQ(Json(korean).text(), korean.substr(0, Json::longestText / 3 * 3)) << "at a whole character";

  for (int i = 0; i < 3000; ++i) {
    list += "1,";
    pack += "\"key" + std::to_string(i) + "\":1,";
  }
  EXPECT_EQ(Json::decode(list + "1]").ids().size(), Json::longestList);
  const Json messages = Json::decode(pack + R"("last":"here"})");
  EXPECT_EQ(messages.members().size(), Json::longestList);
  EXPECT_EQ(Json::decode(Json::object({{"pack", messages}}).encode())["pack"]["last"].text(), "here");

  EXPECT_EQ(Json::decode("1e308").number(), Json::largestNumber);
  EXPECT_EQ(Json("-1e308").number(), -Json::largestNumber);
}

TEST(Json, RefusesDeepNestingButNotBracketsInTexts) {
  EXPECT_TRUE(Json::decode(std::string(100'000, '[') + std::string(100'000, ']')).isAbsent());
  EXPECT_TRUE(Json::decode(R"(["\")" + std::string(200, '[') + R"("])").isArray());
}

TEST(Json, AMemberOutlivesItsDocument) {
  const Json member = Json::decode(R"({"a": {"b": ["x", 2, null]}})")["a"]["b"];
  EXPECT_THAT(member.texts(), ElementsAre("x", "2"));
}

TEST(Json, WritesBrokenUtf8AndLeavesAbsentMembersOut) {
  EXPECT_EQ(Json::object({{"a", "x\xED"}, {"b", Json()}, {"c", 2.0}}).encode(),
            "{\"a\":\"x\uFFFD\",\"c\":2}");
}

}  // namespace
}  // namespace rovido
