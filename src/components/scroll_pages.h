// A list of cards in a scroll view that grows a page at a time: each card stands one gap under the one
// before, and a drag past the bottom asks for the next page, from the number of cards shown so far.
//
// Only the cards in view are built, as they come into it, so a long list moves as lightly as a short one;
// each card's height is therefore known before it is built.
//
// A page never stops the view: cards that come while the list still glides only make it longer, so the
// glide goes on into them. There is no last page either: an empty one adds nothing, and the next drag past
// the bottom asks again from the same place. A failure ends the app through the client's alert.
#pragma once

#include <deque>

#include "api/answer_list.h"
#include "api/reply.h"
#include "ui/list_view.h"

namespace rovido {

struct Services;

// The part that does not depend on what the cards show.
class ScrollPager : public Group {
 public:
  ListView& view() const { return view_; }
  // The cards so far, which is where the next page begins.
  int count() const { return static_cast<int>(rows_.count()); }
  // From a request until its answer.
  bool isLoading() const { return loading_; }
  // Under the loading overlay.
  void loadNextPage();

 protected:
  ScrollPager(Group& parent, Services& app, const Rect& frame);

  // Makes room for a card of this height under the last one.
  void appendRow(double cardHeight) { rows_.insertRow(SCALE::SCROLL_CONTENT_GAP + cardHeight); }
  // Stands a card that was built in `row` where its row keeps it, `cardHeight` being what appendRow() had.
  static void placeCard(DisplayObject& card, double cardHeight);
  void pageCame() { loading_ = false; }

 private:
  virtual void fetch(int lastIndex, Hold hold) = 0;
  virtual void buildRow(Group& row, size_t index) = 0;

  Services& app_;
  ListView& view_;
  TableRows rows_;
  bool loading_ = false;
};

template <class Record>
struct ScrollPagesOptions {
  Rect frame;
  std::function<void(int lastIndex, Reply<FirstThousand<Record>>)> fetch;
  // What a record's card measures from top to bottom.
  std::function<double(const Record&)> cardHeightOf;
  // Builds a record's card in `card`; its place is the list's to choose. The record is the list's own copy,
  // which lives as long as the list, so that what a card changes in it holds when the card is built again.
  std::function<void(Group& card, Record&)> buildCard;
};

template <class Record>
class ScrollPages final : public ScrollPager {
 public:
  ScrollPages(Group& parent, Services& app, ScrollPagesOptions<Record> options)
      : ScrollPager(parent, app, options.frame), options_(std::move(options)) {}

 private:
  struct Row {
    Record record;
    double cardHeight;
  };

  // A page that comes after the list has gone is dropped.
  void fetch(int lastIndex, Hold hold) override {
    options_.fetch(lastIndex, {.owner = view(), .hold = std::move(hold), .onOk = [this](const auto& page) {
                                 pageCame();
                                 for (const Record& record : page) {
                                   const double height = options_.cardHeightOf(record);
                                   records_.push_back({record, height});
                                   appendRow(height);
                                 }
                               }});
  }

  void buildRow(Group& row, size_t index) override {
    Row& entry = records_.at(index);
    Group& card = row.add();
    options_.buildCard(card, entry.record);
    placeCard(card, entry.cardHeight);
  }

  ScrollPagesOptions<Record> options_;
  std::deque<Row> records_;  // which keeps each record where it is as pages come
};

template <class Record>
ScrollPages<Record>& newScrollPages(Group& parent, Services& app, ScrollPagesOptions<Record> options) {
  return parent.add<ScrollPages<Record>>(app, std::move(options));
}

}  // namespace rovido
