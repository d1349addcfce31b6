// The recent searches, newest first, in the box that hangs under the search field. Every change is saved at
// once.
#pragma once

#include <string>
#include <vector>

#include "store/records.h"
#include "ui/list_view.h"

namespace rovido {

struct Services;

class HistoryBox final : public Group {
 public:
  using OnPick = std::function<void(const std::string& keyword)>;

  HistoryBox(Group& parent, Services& app, OnPick onPick);

  // An empty box stays hidden.
  void show() { setVisible(!history_.empty()); }
  void hide();
  // Makes the keyword the newest entry.
  void insert(const std::string& keyword);

 private:
  void rebuild();
  // As tall as its rows, up to its full height, beyond which they scroll.
  void fitTo(size_t rows, Millis time = 0ms);
  Group& addRow();
  void addEntryRow(const std::string& keyword);
  void erase(const std::string& keyword, Group& row);
  void closeGaps();

  Services& app_;
  std::vector<SearchSetting::Entry>& history_;
  OnPick onPick_;
  Rectangle& frame_;
  ListView& list_;
  int pendingDeletions_ = 0;
  Task fitting_;
};

}  // namespace rovido
