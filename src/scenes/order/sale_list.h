// The user's sales, newest first and page by page, under their dates. A tap on a sale opens its order sheet.
#pragma once

#include "components/paged_list.h"
#include "routes/order.h"
#include "scenes/screen.h"

namespace rovido::scenes {

// A sale as the history shows it: under a date label when it begins its page or an older day.
struct HistoryEntry {
  SaleInfo sale;
  bool dated = false;
};

// Dates each sale of one answer, comparing the texts within that answer only.
std::vector<HistoryEntry> historyEntries(const std::vector<SaleInfo>& page);
// The sale's card alone: its lines, 1 unit apart, under the ticket head of an issued ticket.
double saleCardHeight(const SaleInfo& sale);

class SaleList final : public Screen<routes::SaleList> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;

  PagingRules pagingRules();
  void renderRow(Group& row, const HistoryEntry& entry);
  void addDate(Group& row, const std::string& date, double top);
  Group& addCard(Group& row, const SaleInfo& sale, double top);
  void showEmptyState();
  void open(const SaleInfo& sale);

  PagedList<HistoryEntry>* list_ = nullptr;
  Group* emptyState_ = nullptr;
};

}  // namespace rovido::scenes
