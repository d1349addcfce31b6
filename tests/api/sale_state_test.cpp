/*
 * Pins what a sale shows in each state: the progress strip, the sections, the bottom button and
 * the keys of its texts. One table holds a row for each pair of kind and state, and a single loop
 * runs every row through the functions under test. The remaining tests cover states outside that
 * table and states written as a different text for the same number.
 */
#include <gmock/gmock.h>

#include "api/sale_state.h"

namespace rovido::sale {
namespace {

// Card is the default because paying by `vbank` changes the strip, so those sales have to ask for
// it.
SaleInfo saleOf(bool is_pre, std::string_view state, PayType pay_type = PayType::card) {
  return {.is_pre = is_pre, .sale_state = std::string(state), .pay_type = pay_type};
}

// The strip as "1 2* 3 4", the current step starred.
std::string strip(const SaleInfo& sale) {
  std::string text;
  for (const Step& step : progressSteps(sale)) {
    // Steps are joined by single spaces. A strip without a star means that no step is current.
    text += (text.empty() ? "" : " ") + std::string(step.code) + (step.current ? "*" : "");
  }
  return text;
}

// `strip` is for a card and `vbankStrip` for the same sale paid by `vbank`; the other columns are
// checked with a card. With `vbank`, step 1.5 replaces 1 when `is_pre` is set, and 3.5 replaces 3
// otherwise. State "1.5" therefore stars nothing on a card's strip, and state "1" nothing on a
// `vbank` strip. The last step also changes with the state, from 4 to 5, 6 or 7.
struct Expected {
  bool is_pre;
  std::string_view state;
  std::string_view strip, vbankStrip;
  bool payable, due, billing, buyer;
  Button button;
};

using enum Button;
// clang-format off
constexpr Expected everyState[] = {
    {true,  "1",   "1* 2 3 4",   "1.5 2 3 4",   true,  true,  false, true,  pay},
    {true,  "1.5", "1 2 3 4",    "1.5* 2 3 4",  false, true,  true,  true,  complete},
    {true,  "2",   "1 2* 3 4",   "1.5 2* 3 4",  false, false, true,  true,  complete},
    {true,  "3",   "1 2 3* 4",   "1.5 2 3* 4",  false, false, true,  true,  complete},
    {true,  "4",   "1 2 3 4*",   "1.5 2 3 4*",  false, false, true,  true,  voucher},
    {true,  "5",   "1 2 3 5*",   "1.5 2 3 5*",  false, false, true,  true,  complete},
    {true,  "6",   "1 2 3 6*",   "1.5 2 3 6*",  false, false, true,  true,  complete},
    {false, "0",   "0* 1 3 4",   "0* 1 3.5 4",  false, false, false, false, complete},
    {false, "1",   "0 1* 3 4",   "0 1* 3.5 4",  false, false, false, false, complete},
    {false, "2",   "0 1 3* 4",   "0 1 3.5 4",   true,  true,  false, false, pay},
    {false, "3",   "0 1 3* 4",   "0 1 3.5 4",   true,  true,  false, true,  pay},
    {false, "3.5", "0 1 3 4",    "0 1 3.5* 4",  false, true,  true,  true,  complete},
    {false, "4",   "0 1 3 4*",   "0 1 3.5 4*",  false, false, true,  true,  voucher},
    {false, "5",   "0 1 3 5*",   "0 1 3.5 5*",  false, false, true,  true,  complete},
    {false, "6",   "0 1 3 7",    "0 1 3.5 7",   false, false, true,  true,  complete},
    {false, "7",   "0 1 3 7*",   "0 1 3.5 7*",  false, false, true,  true,  complete},
};
// clang-format on

TEST(SaleState, EveryStateOfBothKinds) {
  // A state added to the code without a row here fails at once instead of going untested.
  ASSERT_EQ(stateTable().size(), std::size(everyState));
  for (const Expected& expected : everyState) {
    SCOPED_TRACE(std::string(expected.is_pre ? "Y " : "N ") + std::string(expected.state));
    const SaleInfo sale = saleOf(expected.is_pre, expected.state);
    EXPECT_EQ(strip(sale), expected.strip);
    EXPECT_EQ(strip(saleOf(expected.is_pre, expected.state, PayType::vbank)), expected.vbankStrip);
    EXPECT_EQ(isPayable(sale), expected.payable);
    EXPECT_EQ(isPaymentDue(sale), expected.due);
    EXPECT_EQ(showsBilling(sale), expected.billing);
    EXPECT_EQ(showsBuyer(sale), expected.buyer);
    EXPECT_EQ(bottomButton(sale), expected.button);
    EXPECT_EQ(isTicketIssued(sale), expected.state == "4");
    EXPECT_TRUE(isKnownState(sale));
    // The dot of a code becomes an underscore: a pre sale in state "1.5" gives "sale_state_y_1_5",
    // then "_m" for the headline and "_s" for the subline.
    const std::string key = std::string("sale_state_") + (expected.is_pre ? "y_" : "n_") +
                            (expected.state == "1.5"   ? std::string("1_5")
                             : expected.state == "3.5" ? std::string("3_5")
                                                       : std::string(expected.state));
    EXPECT_EQ(headlineKey(sale), key + "_m");
    EXPECT_EQ(sublineKey(sale), key + "_s");
  }
}

TEST(SaleState, OnlyABookingThatCanBePaidAsksInTheAccentColour) {
  EXPECT_TRUE(isPaymentUrgent(saleOf(false, "2")));
  EXPECT_TRUE(isPaymentUrgent(saleOf(false, "3")));
  // Payment is still due in state "3.5", but it can no longer be started, so it is not urgent. The
  // pre sale below is payable and still not urgent, because of its kind.
  EXPECT_FALSE(isPaymentUrgent(saleOf(false, "3.5")));
  EXPECT_FALSE(isPaymentUrgent(saleOf(true, "1")));
}

TEST(SaleState, AStateOutsideTheListsShowsNothingOfItsOwn) {
  // The first two codes exist only for the other kind of sale, "9" is a number outside the lists,
  // and "late" is no number.
  for (const SaleInfo& sale :
       {saleOf(true, "0"), saleOf(false, "1.5"), saleOf(true, "9"), saleOf(false, "late")}) {
    SCOPED_TRACE(sale.sale_state);
    EXPECT_FALSE(isKnownState(sale));
    EXPECT_FALSE(isPayable(sale));
    EXPECT_EQ(headlineKey(sale), "");
    EXPECT_EQ(sublineKey(sale), "");
    EXPECT_EQ(bottomButton(sale), complete);
    for (const Step& step : progressSteps(sale)) EXPECT_FALSE(step.current);
  }
  // The sections follow the number, known state or not; a text that is no number shows none.
  EXPECT_TRUE(showsBilling(saleOf(true, "9")));
  EXPECT_FALSE(showsBuyer(saleOf(false, "late")));
}

TEST(SaleState, TheHistoryComparesTheStateAsANumber) {
  // As numbers "3.50" equals 3.5 and "01" equals 1, so both are known.
  EXPECT_TRUE(isKnownState(saleOf(false, "3.50")));
  EXPECT_TRUE(isKnownState(saleOf(true, "01")));
  // But the texts of the sheet need the code as the lists write it.
  EXPECT_EQ(headlineKey(saleOf(true, "01")), "");
}

}  // namespace
}  // namespace rovido::sale
