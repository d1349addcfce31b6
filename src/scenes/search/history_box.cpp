/*
 * Keeps the store's list of searched keywords and draws it as rows. The vector belongs to the
 * store and runs from oldest to newest, so the rows are made from its end backwards, under a
 * heading. A new keyword changes the vector, saves it and has all rows built again. A deletion
 * also changes and saves the vector first, then lets the rows slide, and builds them again once
 * the motion is over.
 */
#include "scenes/search/history_box.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "components/services.h"
#include "platform/clock.h"
#include "ui/images.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

constexpr double frameWidth = 2;
constexpr double fontSize = 13;
constexpr Millis slideTime = 280ms;

Size boxSize() { return {380_w, 395_h}; }
Size rowSize() { return {boxSize().width, boxSize().height * 0.165}; }
double rowMargin() { return 16_w; }
// Index 0 is the heading. Before scaling, a row is 395 * 0.165 = 65.175 high, so row 2 has its
// centre at 2.5 * 65.175, about 163.
double rowCenterY(size_t index) { return (static_cast<double>(index) + 0.5) * rowSize().height; }

}  // namespace

HistoryBox::HistoryBox(Group& parent, Services& app, OnPick onPick)
    : Group(parent),
      app_(app),
      history_(app.stores.SEARCH_SETTING.history),
      onPick_(std::move(onPick)),
      frame_(add<Rectangle>(Size{boxSize().width + 2 * frameWidth, boxSize().height + 2 * frameWidth})),
      list_(getScrollView(*this, {.frame = Rect::around({}, boxSize())})) {
  frame_.setStroke(COLOR::REVIEW_FRAME_STROKE, frameWidth);
  setVisible(false);
  rebuild();
  app_.stores.SearchManager.save();
}

void HistoryBox::hide() {
  setVisible(false);
  list_.scrollToStart();
}

void HistoryBox::insert(const std::string& keyword) {
  const auto known = std::ranges::find(history_, keyword, &SearchSetting::Entry::keyword);
  if (known != history_.end()) {
    // Moves the known entry to the end and keeps the order of the rest: b in a, b, c, d gives a,
    // c, d, b.
    std::rotate(known, known + 1, history_.end());
  } else {
    if (history_.size() >= SearchSetting::historyLimit) history_.erase(history_.begin());
    history_.push_back({keyword, app_.phone.clock.localTime()});
  }
  app_.stores.SearchManager.save();
  rebuild();
}

void HistoryBox::rebuild() {
  list_.content().removeChildren();
  if (history_.empty()) return hide();
  getFixWidthText(addRow(), {.text = app_.getMessage("recent_search_history"),
                             .width = rowSize().width - 2 * rowMargin(),
                             .fontSize = fontSize,
                             .color = COLOR::PRIMARY_DEEP});
  for (const auto& entry : history_ | std::views::reverse) addEntryRow(entry.keyword);
  list_.setScrollLength(list_.content().childBounds().bottom);
  // The heading counts as a row. Six rows take about 391 of the 395, so the box reaches its full
  // height and starts to scroll with the sixth keyword.
  fitTo(list_.content().children().size());
}

// The screen hangs the box by its top edge, which stays where it is.
void HistoryBox::fitTo(size_t rows, Millis time) {
  const double from = list_.size().height;
  const double to = std::min(boxSize().height, static_cast<double>(rows) * rowSize().height);
  const auto resize = [this, from, to](double share) {
    const double height = std::lerp(from, to, share);
    list_.setSize({boxSize().width, height});
    list_.scrollToPosition(list_.getContentPosition());
    frame_.setSize({boxSize().width + 2 * frameWidth, height + 2 * frameWidth});
  };
  // A motion still under way would go on setting the old heights over the new ones.
  fitting_.cancel();
  if (time == 0ms) return resize(1);
  fitting_ = stage().scheduler.animate(*this, {.time = time}, resize);
}

// Its origin is its centre.
Group& HistoryBox::addRow() {
  // Counted before the row is added, so the count is the new row's own index.
  const double y = rowCenterY(list_.content().children().size());
  Group& row = list_.content().add();
  row.setPosition({rowSize().width / 2, y});
  newHitArea(row, rowSize());
  row.add<Rectangle>(Size{rowSize().width, 1}, COLOR::REVIEW_FRAME_STROKE).setBottom(rowSize().height / 2);
  return row;
}

void HistoryBox::addEntryRow(const std::string& keyword) {
  const auto [width, height] = rowSize();
  Group& row = addRow();
  // The actions hold copies of the keyword, since the entry it came from moves or goes whenever
  // the vector changes.
  setAction(row, [this, keyword] { run(onPick_, keyword); });

  const auto& cross = newImage(row, G_IMG_DIR + "common/btn_x.png").setRight(width / 2 - rowMargin());
  auto& deleteArea = newHitArea(row, {height, height}).setX(cross.centerX());
  setAction(deleteArea, [this, keyword, &row] { erase(keyword, row); });

  const double left = rowMargin() - width / 2;
  getFixWidthText(row, {.text = keyword, .width = deleteArea.left() - left, .fontSize = fontSize})
      .setLeft(left);
}

// The entry goes first and its row follows, so leaving the screen meanwhile loses nothing.
void HistoryBox::erase(const std::string& keyword, Group& row) {
  // A second tap on a row that is already sliding out finds no entry and ends here, so each
  // deletion is counted once.
  if (std::erase_if(history_, [&](const auto& entry) { return entry.keyword == keyword; }) == 0) return;
  app_.stores.SearchManager.save();

  row.transitionTo({.x = row.x() - rowSize().width, .time = slideTime, .onComplete = [this, &row] {
                      row.remove();
                      closeGaps();
                    }});
  ++pendingDeletions_;
  // Only the last timer rebuilds. With deletions at 0 and 300 ms, the timer at 560 ms finds one
  // still pending, and the rows are rebuilt at 860 ms, after the second row's slide.
  after(2 * slideTime, [this] {
    if (--pendingDeletions_ == 0) rebuild();
  });
}

void HistoryBox::closeGaps() {
  size_t index = 0;
  // A row still sliding out is a child too, and keeps its place until its own slide ends and
  // closes the gaps again.
  for (const auto& row : list_.content().children()) {
    row->transitionTo({.y = rowCenterY(index++), .time = slideTime});
  }
  fitTo(index, slideTime);
}

}  // namespace rovido
