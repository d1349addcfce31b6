// The keyword search: a field with the recent searches under it, the best courses until something has been
// found, and then the results.
#pragma once

#include "components/result_groups.h"
#include "routes/search.h"
#include "scenes/screen.h"
#include "scenes/search/history_box.h"
#include "ui/native_displays.h"

namespace rovido::scenes {

class SearchEngine final : public Screen<routes::SearchEngine> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;

  // A native field would float over the next screen.
  void preHide() override;
  void addSearchBar();
  void addResults();
  void addBestCourses();
  void putInputAway();
  void searchAgain(const std::string& keyword);
  void search(const std::string& text);
  void onAnswer(const std::string& text, const std::vector<RadarGroup>& groups);

  Weak<TextField> field_;
  Weak<ResultGroups> results_;
  Weak<Group> bestCourses_;
  Weak<HistoryBox> history_;
  std::string answeredText_;  // is not sent twice in a row
  std::string shownText_;     // found the groups on view; a later search may have found nothing
};

}  // namespace rovido::scenes
