// The lists that screens use: the engine's scroll view with callbacks at its limits and a history of its
// positions, and the table view on top of that.
#pragma once

#include <deque>

#include "engine/scroll_view.h"
#include "engine/table_rows.h"
#include "ui/style.h"
#include "ui/touch_manager.h"

namespace rovido {

struct ListViewOptions {
  Rect frame;  // where the list stands in its parent
  double topPadding = 0;
  double bottomPadding = 0;
  Action upLimitCallBack;    // the list ran into its top, or was let go beyond it
  Action downLimitCallBack;  // and its bottom
  // A scroll view calls it on every move of a drag and at its end. A table view calls it when a pull passes
  // `pullActivationY`, and again when that pull is let go.
  Action callBack;
  std::optional<double> pullActivationY;
};

class ListView : public ScrollView, public Gliding {
 public:
  ListView(Group& parent, const ListViewOptions& options);
  // A strip that scrolls sideways.
  ListView(Group& parent, const ScrollOptions& options);

  // Stands a child of content() in the middle of the list, under the one appended last.
  void append(DisplayObject& section, double gap = SCALE::SCROLL_CONTENT_GAP);
  // Removes what is in content(), so that the next section goes to the top again.
  void removeSections();

  // The listener hears every event, before the callbacks of the options do.
  void addScrollListener(Lifetime owner, std::function<void(const ScrollEvent&)> listener) {
    otherListeners_.listen(std::move(owner), std::move(listener));
  }

  // The history runs from the start and costs nothing while the list rests, so a screen may leave it alone.
  void startHistory() { historyState_ = true; }
  void stopHistory();
  // Stops the history and removes the list.
  void remove() {
    stopHistory();
    ScrollView::remove();
  }
  bool isMove() const override;

 protected:
  ListView(Group& parent, const ListViewOptions& options, double maxVelocity);

  virtual void onDrag(ScrollEvent::Phase phase);

  ListViewOptions options_;

 private:
  void onScroll(const ScrollEvent& event);
  void keepSampling();

  Signal<const ScrollEvent&> otherListeners_;
  double intervalY_ = 0;  // the bottom of the last section
  bool historyState_ = true;
  std::deque<double> positionHistory_;  // newest first
  Task sampler_;
};

class TableView final : public ListView {
 public:
  TableView(Group& parent, const ListViewOptions& options, TableRows::Renderer onRowRender);

  TableRows rows;

 private:
  void onDrag(ScrollEvent::Phase phase) override;

  bool is_pullActivation_ = false;
  bool callBackState_ = false;
};

// Build into content(); the list scrolls as far as that reaches.
inline ListView& getScrollView(Group& parent, const ListViewOptions& options) {
  return parent.add<ListView>(options);
}

inline TableView& getTableView(Group& parent, const ListViewOptions& options,
                               TableRows::Renderer onRowRender) {
  return parent.add<TableView>(options, std::move(onRowRender));
}

// `padding` is the free space at both ends.
ListView& newStrip(Group& parent, Size size, double padding = 0);

}  // namespace rovido
