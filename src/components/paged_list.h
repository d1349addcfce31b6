// A list under a title bar that asks the server for its next page whenever it reaches its end, with a filter
// panel if the screen wants one. The screen asks for the first page, with loadNextPage(), or brings it, with
// append().
//
// One page is on its way at a time, and a page asked for before the latest reload is dropped.
#pragma once

#include <vector>

#include "api/reply.h"
#include "components/filter_panel.h"
#include "ui/list_view.h"

namespace rovido {

// Where the app's lists differ.
struct PagingRules {
  enum class Pages { none, afterFirst, all };

  Pages flashed = Pages::none;      // whose answers flash the loading icon
  Pages overlaid = Pages::none;     // which are fetched under the loading overlay
  Millis delay = 0ms;               // before a page is asked for; reaching the end again restarts it
  bool emptyPageEnds = false;       // until a reload brings rows; reaching the end then only flashes the icon
  bool reloadClearsAtOnce = false;  // instead of when its answer comes
  bool survivesFailure = false;     // instead of ending the app
  // The message that shows in the middle of the screen while a first page has brought no rows, until one
  // does. It stands in for the "nothing was found" of an empty reload.
  std::optional<std::string> emptyText;
  double bottomPadding = SCALE::SCROLL_BOTTOM_PADDING;
  Action onEndReached;  // before the next page is asked for
  Action onAnswer;      // once the answer's rows are in
};

// What a tab's root list does.
PagingRules tabRootPaging();

// "Nothing was found", or the message of `key`, in the middle of the screen and hidden.
Text& newNotFoundText(Group& parent, std::string_view key = "not_result_search");
// Confirms an answer to a list, unless another screen is on view by then.
void flashLoadingIcon(const DisplayObject& list);

struct PageQuery {
  int lastIndex;  // the number of rows so far; 0 for a reload
  FilterValue filter;
};

// The part of a paged list that does not depend on what its rows hold.
class Pager : public Group {
 public:
  TableView& table() const { return table_; }
  // `hold` is given back with the page.
  void loadNextPage(Hold hold = {});
  void reload();
  // Deletes every row, and keeps the page that is on its way.
  void clear();

 protected:
  // What a request's Reply needs.
  struct Request {
    PageQuery query;
    Lifetime owner;
    Hold hold;
    bool isReload;
    std::function<void(const Failure&)> onErr;
  };

  Pager(Group& parent, ScreenFrame& frame, Services& app, PagingRules rules,
        const std::optional<FilterOptions>& filter);

  void afterRows(bool isReload, bool wasEmpty);

 private:
  enum class State { idle, waiting, pending, ended };

  virtual void fetch(Request request) = 0;
  virtual void buildRow(Group& row, size_t index) = 0;
  virtual void forgetRecords() = 0;

  void onRemoved() override;
  void onEndReached();
  void load(bool isReload, Hold hold);
  void send(bool isReload);
  bool isOverlaid() const;

  Services& app_;
  PagingRules rules_;
  Text& notFound_;
  Text* emptyText_ = nullptr;
  TableView& table_;
  FilterValue filter_;
  State state_ = State::idle;
  bool answered_ = false;
  Scope currentPage_;  // owns the one page that is wanted
  Hold waitingHold_;
};

template <class Record>
struct PagedListOptions {
  std::function<void(const PageQuery&, Reply<std::vector<Record>>)> fetch;
  double cardHeight = 0;                                    // a row is this and the gap between cards
  std::function<double(const Record&)> cardHeightOf;        // in its place, where the cards differ
  std::function<void(Group& row, const Record&)> buildRow;  // a row's origin is its centre
  PagingRules rules;
  std::optional<FilterOptions> filter;
};

template <class Record>
class PagedList final : public Pager {
 public:
  PagedList(Group& parent, ScreenFrame& frame, Services& app, PagedListOptions<Record> options)
      : Pager(parent, frame, app, options.rules, options.filter), options_(std::move(options)) {}

  const std::vector<Record>& records() const { return records_; }

  void append(const std::vector<Record>& page) {
    for (const Record& record : page) {
      records_.push_back(record);
      const double cardHeight = options_.cardHeightOf ? options_.cardHeightOf(record) : options_.cardHeight;
      table().rows.insertRow(cardHeight + SCALE::SCROLL_CONTENT_GAP);
    }
  }

 private:
  void fetch(Request request) override {
    const auto onOk = [this, isReload = request.isReload](const std::vector<Record>& page) {
      if (isReload) clear();
      append(page);
      afterRows(isReload, page.empty());
    };
    options_.fetch(request.query, {request.owner, std::move(request.hold), onOk, std::move(request.onErr)});
  }
  void buildRow(Group& row, size_t index) override { options_.buildRow(row, records_[index]); }
  void forgetRecords() override { records_.clear(); }

  PagedListOptions<Record> options_;
  std::vector<Record> records_;
};

template <class Record>
PagedList<Record>& newPagedList(ScreenFrame& frame, Services& app, PagedListOptions<Record> options) {
  return frame.body.add<PagedList<Record>>(frame, app, std::move(options));
}

}  // namespace rovido
