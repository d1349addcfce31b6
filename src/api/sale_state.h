// The rules of a sale's state: which states each kind of sale passes through, which can be paid, and what the
// order sheet and the history show of each. Pure functions of the record.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "api/sale.h"

namespace rovido::sale {

enum class Button { pay, voucher, complete };

// One state of one kind of sale, as the order sheet shows it.
struct StateRow {
  bool is_pre;
  std::string_view code;
  std::string_view headline;  // message keys
  std::string_view subline;
  bool payable;
  bool paymentDue;  // the ticket box shows what is still to pay
  Button button;
};

// Every state of both kinds, direct purchases first, each in the order in which a sale passes through them.
std::span<const StateRow> stateTable();
// The row of the record's state, or none for a state outside the lists.
const StateRow* stateRow(const SaleInfo& sale);

bool isPayable(const SaleInfo& sale);
bool isPaymentDue(const SaleInfo& sale);
// The ticket box's line in the accent colour: a booking that can be paid now.
bool isPaymentUrgent(const SaleInfo& sale);
bool isTicketIssued(const SaleInfo& sale);
bool showsBilling(const SaleInfo& sale);
bool showsBuyer(const SaleInfo& sale);
// A state of the lists for the record's kind, its value compared as a number.
bool isKnownState(const SaleInfo& sale);
// Empty for a state outside the lists.
std::string_view headlineKey(const SaleInfo& sale);
std::string_view sublineKey(const SaleInfo& sale);
Button bottomButton(const SaleInfo& sale);

struct Step {
  std::string_view code;  // "1.5" keeps its point
  bool current = false;
};
// The progress strip, left to right. At most one step is current.
std::array<Step, 4> progressSteps(const SaleInfo& sale);

}  // namespace rovido::sale
