/*
 * Feeds small JSON tours through StampInfo::read and checks the gauge computed from them: its
 * state, look, fill, label, counter and tap. Each row of the table is one tour with the complete
 * gauge expected for it. A separate test covers the choice of gift tier, on which the gift states
 * depend.
 */
#include "components/stamp_gauge.h"

#include <gmock/gmock.h>

namespace rovido {
namespace {

using State = StampGauge::State;
using Look = StampGauge::Look;
using Tap = StampGauge::Tap;

StampInfo tour(const std::string& json) { return StampInfo::read(Json::decode(json)); }

// Only the number of members matters, so they are empty objects; five of them make each stamp
// worth 0.2 of the bar.
constexpr const char* fiveMembers = R"("child_travels": [{}, {}, {}, {}, {}])";
// One count is the string "5" on purpose. It must be read as a number and tie with g5b, or g5b
// would win at five stamps.
constexpr const char* tiers = R"("gift_info": [{"gift_id": "g3", "check_in_count": 3},
                                                {"gift_id": "g5a", "check_in_count": "5"},
                                                {"gift_id": "g5b", "check_in_count": 5}])";

struct Case {
  // Becomes part of the test's name, so GoogleTest needs it unique and made of letters and digits.
  const char* name;
  // Holds fields without the outer braces, so that rows can join shared fragments with commas; the
  // test adds the braces.
  std::string json;
  State state;
  Look look;
  // Stamps divided by members, held between 0 and 1: 4 of 5 gives 0.8, 7 of 5 gives 1, and no
  // members gives 0 instead of a division by zero. The restart, done and not-started rows expect 1
  // whatever the counts are.
  double ratio;
  std::optional<std::string_view> label;
  bool counter;
  // A gift label doesn't guarantee a gift tap: with 2 stamps and a lowest tier of 3, the label is
  // shown but the tap does nothing.
  Tap tap;
  const char* gift = "";
};

class Gauge : public testing::TestWithParam<Case> {};

TEST_P(Gauge, FollowsTheFirstMatchingRow) {
  const Case& c = GetParam();
  const StampGauge gauge = stampGauge(tour("{" + c.json + "}"));
  EXPECT_EQ(gauge.state, c.state);
  EXPECT_EQ(gauge.look, c.look);
  EXPECT_DOUBLE_EQ(gauge.ratio, c.ratio);
  EXPECT_EQ(gauge.label, c.label);
  EXPECT_EQ(gauge.showsCounter, c.counter);
  EXPECT_EQ(gauge.tap, c.tap);
  EXPECT_EQ(gauge.gift_id.text, c.gift);
}

// Ends in a comma, so a row must append at least one more field to stay valid JSON.
const std::string running = R"("target_stamp_history_id": "run", "is_complete": false, )";
constexpr std::string_view giftLabel = "stamp_detail_gauge_press_gift_receive";

// Rows that leave out is_receive_gift expect no gift to be offered, even with 4 stamps and a tier
// at 3; only an explicit false offers one.
INSTANTIATE_TEST_SUITE_P(
    States, Gauge,
    testing::Values(
        Case{"GiftDue",
             std::string(R"("is_complete": true, "is_receive_gift": false, "count_checkin": 5, )") +
                 fiveMembers + ", " + tiers,
             State::giftDue, Look::active, 1, giftLabel, true, Tap::gift, "g5a"},
        Case{"GiftDueWithoutATierDoesNothing",
             std::string(R"("is_complete": true, "is_receive_gift": false, "count_checkin": 2, )") +
                 fiveMembers + ", " + tiers,
             State::giftDue, Look::active, 0.4, giftLabel, true, Tap::none},
        Case{"Restart", R"("is_complete": true, "is_receive_gift": true, "is_can_start": true)",
             State::restart, Look::full, 1, "sc_stamp_detail_restart", false, Tap::start},
        Case{"AnAbsentGiftFlagCountsAsRequested", R"("is_complete": true, "is_can_start": "true")",
             State::done, Look::done, 1, "stamp_detail_gauge_receive_complete", false, Tap::none},
        Case{"RunningWithAGiftReached",
             running + R"("is_receive_gift": false, "count_checkin": 4, )" + fiveMembers + ", " + tiers,
             State::runningGiftReached, Look::active, 0.8, giftLabel, true, Tap::gift, "g3"},
        Case{"RunningWithTheGiftRequested", running + R"("count_checkin": 4, )" + fiveMembers + ", " + tiers,
             State::running, Look::active, 0.8, std::nullopt, true, Tap::none},
        Case{"RunningWithOnlyATierOfNothing",
             running + R"("is_receive_gift": false, "count_checkin": 4, "gift_info": [{"gift_id": "g0",
                          "check_in_count": 0}], )" +
                 fiveMembers,
             State::running, Look::active, 0.8, std::nullopt, true, Tap::none},
        Case{"MoreStampsThanMembersFillTheBar", running + R"("count_checkin": 7, )" + fiveMembers,
             State::running, Look::active, 1, std::nullopt, true, Tap::none},
        Case{"ATourWithoutMembersHasAnEmptyBar", running + R"("count_checkin": 3)", State::running,
             Look::active, 0, std::nullopt, true, Tap::none},
        Case{"NotStarted", R"("is_complete": false, "count_checkin": 2)", State::notStarted, Look::full, 1,
             "stamp_detail_began_stamp", false, Tap::start}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GiftTier, TheLargestCountWithinTheStampsWinsAndTheFirstOfEqualCounts) {
  EXPECT_EQ(reachedGift(tour(std::string(R"({"count_checkin": 5, )") + tiers + "}")).text, "g5a");
  EXPECT_EQ(reachedGift(tour(std::string(R"({"count_checkin": 4, )") + tiers + "}")).text, "g3");
  EXPECT_FALSE(reachedGift(tour(std::string(R"({"count_checkin": 2, )") + tiers + "}")));
  // A tier without a count is never reached, not even with zero stamps.
  EXPECT_FALSE(reachedGift(tour(R"({"count_checkin": 0, "gift_info": [{"gift_id": "g0"}]})")));
}

}  // namespace
}  // namespace rovido
