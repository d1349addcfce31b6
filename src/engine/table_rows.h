// What makes a scroll view a table view: any number of rows, with objects only for those in view.
#pragma once

#include <map>
#include <vector>

#include "engine/scroll_view.h"

namespace rovido {

class TableRows final : public Owner {
 public:
  // Fills a row that comes into view. The row's origin is its centre.
  using Renderer = std::function<void(Group& row, size_t index)>;

  // `view` is a vertical scroll view that lives as long as this.
  TableRows(ScrollView& view, Renderer renderer);

  size_t count() const { return bottoms_.size(); }
  void insertRow(double height);
  // The rows below move up into the gap over the given time.
  void deleteRow(size_t index, Millis time = 0ms);
  void deleteAllRows();
  // Builds the rows in view again.
  void reloadData();

 private:
  double topOf(size_t index) const { return index == 0 ? 0 : bottoms_[index - 1]; }
  double centerOf(size_t index) const { return (topOf(index) + bottoms_[index]) / 2; }
  void lengthChanged();
  void buildRowsInView();

  ScrollView& view_;
  Renderer renderer_;
  std::vector<double> bottoms_;
  std::map<size_t, Weak<Group>> built_;
};

}  // namespace rovido
