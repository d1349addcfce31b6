/*
 * Answers what may be done with a sale and what is shown of it, from its kind and its state code.
 * Most answers come from one table row, found by stateRow through an exact match of the code's
 * text. The billing and buyer sections instead compare the code as a number with a threshold for
 * each kind. progressSteps builds its strip without the table, so a new state has to be considered
 * there as well.
 */
#include "api/sale_state.h"

#include <algorithm>

#include "base/numbers.h"

namespace rovido::sale {
namespace {

using enum Button;

// clang-format off
constexpr std::array states{
    //       kind   code   headline               subline                payable due    button
    StateRow{true,  "1",   "sale_state_y_1_m",    "sale_state_y_1_s",    true,   true,  pay},
    StateRow{true,  "1.5", "sale_state_y_1_5_m",  "sale_state_y_1_5_s",  false,  true,  complete},
    StateRow{true,  "2",   "sale_state_y_2_m",    "sale_state_y_2_s",    false,  false, complete},
    StateRow{true,  "3",   "sale_state_y_3_m",    "sale_state_y_3_s",    false,  false, complete},
    StateRow{true,  "4",   "sale_state_y_4_m",    "sale_state_y_4_s",    false,  false, voucher},
    StateRow{true,  "5",   "sale_state_y_5_m",    "sale_state_y_5_s",    false,  false, complete},
    StateRow{true,  "6",   "sale_state_y_6_m",    "sale_state_y_6_s",    false,  false, complete},
    StateRow{false, "0",   "sale_state_n_0_m",    "sale_state_n_0_s",    false,  false, complete},
    StateRow{false, "1",   "sale_state_n_1_m",    "sale_state_n_1_s",    false,  false, complete},
    StateRow{false, "2",   "sale_state_n_2_m",    "sale_state_n_2_s",    true,   true,  pay},
    StateRow{false, "3",   "sale_state_n_3_m",    "sale_state_n_3_s",    true,   true,  pay},
    StateRow{false, "3.5", "sale_state_n_3_5_m",  "sale_state_n_3_5_s",  false,  true,  complete},
    StateRow{false, "4",   "sale_state_n_4_m",    "sale_state_n_4_s",    false,  false, voucher},
    StateRow{false, "5",   "sale_state_n_5_m",    "sale_state_n_5_s",    false,  false, complete},
    StateRow{false, "6",   "sale_state_n_6_m",    "sale_state_n_6_s",    false,  false, complete},
    StateRow{false, "7",   "sale_state_n_7_m",    "sale_state_n_7_s",    false,  false, complete},
};
// clang-format on

std::optional<double> stateValue(const SaleInfo& sale) { return toNumber(sale.sale_state); }

// The thresholds are open upwards, so later states such as "5" and "6" pass too. A code that is no
// number passes neither.
bool valueAtLeast(const SaleInfo& sale, double direct, double booking) {
  const std::optional<double> value = stateValue(sale);
  return value && *value >= (sale.is_pre ? direct : booking);
}

}  // namespace

std::span<const StateRow> stateTable() { return states; }

// The kind is part of the key because the same code means different things: "1" can be paid in a
// direct purchase but not in a booking. The pointer leads into the constant table, so it stays
// valid after the record is gone; callers must test it for null.
const StateRow* stateRow(const SaleInfo& sale) {
  const auto row = std::ranges::find_if(states, [&sale](const StateRow& row) {
    return row.is_pre == sale.is_pre && row.code == sale.sale_state;
  });
  return row == states.end() ? nullptr : &*row;
}

bool isPayable(const SaleInfo& sale) {
  const StateRow* row = stateRow(sale);
  return row && row->payable;
}

bool isPaymentDue(const SaleInfo& sale) {
  const StateRow* row = stateRow(sale);
  return row && row->paymentDue;
}

// A direct purchase in "1" is payable yet not urgent; a booking in "2" or "3" is both.
bool isPaymentUrgent(const SaleInfo& sale) { return !sale.is_pre && isPayable(sale); }

// The kind need not be checked, since "4" is the voucher row of both.
bool isTicketIssued(const SaleInfo& sale) { return sale.sale_state == "4"; }

// A booking in "3" gives false and one in "3.5" gives true, while a direct purchase passes from
// "1.5" on.
bool showsBilling(const SaleInfo& sale) { return valueAtLeast(sale, 1.5, 3.5); }

bool showsBuyer(const SaleInfo& sale) { return valueAtLeast(sale, 1, 3); }

// The kind counts here too: "1.5" is known only for a direct purchase, "3.5" only for a booking.
bool isKnownState(const SaleInfo& sale) {
  const std::optional<double> value = stateValue(sale);
  return value && std::ranges::any_of(states, [&](const StateRow& row) {
           return row.is_pre == sale.is_pre && toNumber(row.code) == value;
         });
}

std::string_view headlineKey(const SaleInfo& sale) {
  const StateRow* row = stateRow(sale);
  return row ? row->headline : "";
}

std::string_view sublineKey(const SaleInfo& sale) {
  const StateRow* row = stateRow(sale);
  return row ? row->subline : "";
}

// An unlisted state gets the button that offers neither payment nor a voucher.
Button bottomButton(const SaleInfo& sale) {
  const StateRow* row = stateRow(sale);
  return row ? row->button : complete;
}

std::array<Step, 4> progressSteps(const SaleInfo& sale) {
  const bool vbank = sale.pay_type == PayType::vbank;
  const std::string_view state = sale.sale_state;
  std::array<Step, 4> steps;
  if (sale.is_pre) {
    // The codes are literals, never views of the record's own text, so the steps may outlive the
    // sale. The last step names the ending reached, or "4" until there is one.
    steps = {Step{vbank ? "1.5" : "1"}, Step{"2"}, Step{"3"},
             Step{state == "5"   ? "5"
                  : state == "6" ? "6"
                                 : "4"}};
  } else {
    steps = {Step{"0"}, Step{"1"}, Step{vbank ? "3.5" : "3"},
             Step{state == "5"                     ? "5"
                  : (state == "6" || state == "7") ? "7"
                                                   : "4"}};
  }
  // A booking in "2" has no step of its own and counts as "3": paid by card, it marks the third
  // step.
  const std::string_view current = !sale.is_pre && state == "2" ? "3" : state;
  for (Step& step : steps) step.current = step.code == current;
  return steps;
}

}  // namespace rovido::sale
