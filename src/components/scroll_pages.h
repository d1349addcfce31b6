// A list of cards in a scroll view that grows a page at a time: each card stands one gap under the one
// before, and a drag past the bottom asks for the next page, from the number of cards shown so far.
//
// A page never stops the view: cards that come while the list still glides only make it longer, so the
// glide goes on into them. There is no last page either: an empty one adds nothing, and the next drag past
// the bottom asks again from the same place. A failure ends the app through the client's alert.
#pragma once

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
  int count() const { return count_; }
  // From a request until its answer.
  bool isLoading() const { return loading_; }
  // Under the loading overlay.
  void loadNextPage();

 protected:
  ScrollPager(Group& parent, Services& app, const Rect& frame);

  // Stands a card that the page built in content() under the last one.
  void append(DisplayObject& card);
  void pageCame() { loading_ = false; }

 private:
  virtual void fetch(int lastIndex, Hold hold) = 0;

  Services& app_;
  ListView& view_;
  int count_ = 0;
  bool loading_ = false;
};

template <class Record>
struct ScrollPagesOptions {
  Rect frame;
  std::function<void(int lastIndex, Reply<FirstThousand<Record>>)> fetch;
  // Builds one card in `content`; its place there is the list's to choose.
  std::function<DisplayObject&(Group& content, const Record&)> buildCard;
};

template <class Record>
class ScrollPages final : public ScrollPager {
 public:
  ScrollPages(Group& parent, Services& app, ScrollPagesOptions<Record> options)
      : ScrollPager(parent, app, options.frame), options_(std::move(options)) {}

 private:
  void fetch(int lastIndex, Hold hold) override {
    options_.fetch(lastIndex, {.owner = *this, .hold = std::move(hold), .onOk = [this](const auto& page) {
                                 pageCame();
                                 for (const Record& record : page)
                                   append(options_.buildCard(view().content(), record));
                               }});
  }

  ScrollPagesOptions<Record> options_;
};

template <class Record>
ScrollPages<Record>& newScrollPages(Group& parent, Services& app, ScrollPagesOptions<Record> options) {
  return parent.add<ScrollPages<Record>>(app, std::move(options));
}

}  // namespace rovido
