/*
 * Keeps the bottom edge of each row as a running sum and builds row groups just for the stretch of
 * content that the view shows. Every change of position or length leads to buildRowsInView, which
 * drops the rows that left and has the renderer fill those that came in. Handles to built rows are
 * weak, so a row removed elsewhere is noticed and built anew.
 */
#include "engine/table_rows.h"

#include <algorithm>

namespace rovido {

TableRows::TableRows(ScrollView& view, Renderer renderer) : view_(view), renderer_(std::move(renderer)) {
  view_.setScrollLength(0);
  view_.positionChanged.listen(*this, [this] { buildRowsInView(); });
}

void TableRows::insertRow(double height) {
  // Heights of 40 and 60 give bottoms of 40 and 100, which stay sorted for the search in
  // buildRowsInView as long as heights are not negative.
  bottoms_.push_back(topOf(count()) + height);
  lengthChanged();
}

void TableRows::deleteRow(size_t index, Millis time) {
  if (index >= count()) return;
  const double height = bottoms_[index] - topOf(index);
  bottoms_.erase(bottoms_.begin() + static_cast<ptrdiff_t>(index));
  for (size_t i = index; i < count(); ++i) bottoms_[i] -= height;

  // Rows know their index, so those that move up are built again.
  reloadData();
  lengthChanged();
  if (time == 0ms) return;
  for (auto row = built_.lower_bound(index); row != built_.end(); ++row) {
    const double place = centerOf(row->first);
    // Each row is already built at its final place; it is put back by the deleted height and
    // slides up from there.
    row->second->setY(place + height).transitionTo({.y = place, .time = time, .easing = easing::outQuart});
  }
}

void TableRows::deleteAllRows() {
  bottoms_.clear();
  lengthChanged();
  view_.scrollToStart();
}

void TableRows::reloadData() {
  for (const auto& [index, row] : std::exchange(built_, {})) {
    if (row) row->remove();
  }
  buildRowsInView();
}

void TableRows::lengthChanged() {
  view_.setScrollLength(topOf(count()));
  buildRowsInView();
}

void TableRows::buildRowsInView() {
  if (!view_.alive()) return;
  const double top = view_.localBounds().top - view_.content().y();
  const double bottom = top + view_.size().height;
  // The first row whose bottom lies below the top edge: with bottoms 40, 100 and 160 and a top of
  // 40, that is row 1, as row 0 ends just at the edge.
  const auto first = static_cast<size_t>(std::ranges::upper_bound(bottoms_, top) - bottoms_.begin());
  size_t end = first;
  while (end < count() && topOf(end) < bottom) ++end;

  std::erase_if(built_, [&](const auto& built) {
    const auto& [index, row] = built;
    if (row && (index < first || index >= end)) row->remove();
    return !row;
  });
  // A renderer may delete rows.
  for (size_t index = first; index < std::min(end, count()); ++index) {
    if (built_.contains(index)) continue;
    Group& row = view_.content().add();
    row.setPosition({view_.size().width / 2, centerOf(index)});
    // Listed before the renderer runs, so that a nested call finds the row and does not build it
    // twice.
    built_[index] = row;
    renderer_(row, index);
  }
}

}  // namespace rovido
