// What one screen leaves for others to find. Callbacks go with the screen that published them.
#pragma once

#include <optional>
#include <vector>

#include "api/course.h"
#include "api/region.h"
#include "base/lifetime.h"

namespace rovido {

class Group;
// The two tendency categories that score highest, the smaller first: 1 nature, 2 culture, 3 history, 4
// sports, 5 shopping, 6 food. Of equal scores the earlier category wins.
std::pair<int, int> calcAnalisys(const std::vector<double>& scores);

struct Published {
  // By the start-up.
  std::vector<RegionEntry> REGION_DATA;
  std::vector<RegionCountry> NEW_REGION_DATA;
  std::optional<std::vector<double>> ANALYSIS;  // the tendency scores, once the user has taken the test

  // By the tabs' root screens, for when their tabs are pressed. Their lists, which the tab bar follows, are
  // their screens' tabBarList.
  Callback<> refreshRealtimeReview;
  Callback<> getMyPageLatestInfo;
  Callback<> refreshStampList;  // this one for when a tour has been started
  Callback<> deleteStampList;
  Callback<> deleteCourseList;

  std::vector<CourseInfo> BEST_COURSE;  // by the home screen, for the keyword search

  Weak<Group> isImageViewer;  // the image viewer, for as long as one is open
  Weak<Group> isShare;        // and the share sheet
};

}  // namespace rovido
