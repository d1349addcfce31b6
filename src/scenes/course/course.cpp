/*
 * Builds the course tab around a paged list with filter lines and asks for the first page at once.
 * The paging rules switch the tab bar as pages are asked for and answered.
 */
#include "scenes/course/course.h"

#include "components/cards/picture_cards.h"
#include "managers/published.h"

namespace rovido::scenes {

void CourseList::create() {
  auto& frame = newTabRootFrame(*this, app.getMessage("title_course"));
  auto& scroll_course = newPagedList<CourseInfo>(
      frame, app,
      {.fetch = [this](const PageQuery& page,
                       auto reply) { app.RVN.getCourseList(page.lastIndex, page.filter, std::move(reply)); },
       .cardHeight = SCALE::THUMB_HEIGHT_1,
       .buildRow = [this](Group& row, const CourseInfo& course) { PRV::newCourse(row, app, course); },
       .rules = pagingRules(),
       .filter = FilterOptions{filterLines(app, ListKind::course)}});
  tabBarList = scroll_course.table();
  scroll_course.loadNextPage();
  // The callback holds a plain reference to the list, so it must not run once the list is gone;
  // the list itself is handed over beside it.
  app.published.deleteCourseList = {scroll_course, [&scroll_course] { scroll_course.clear(); }};
}

// The tab bar is away while a page loads.
PagingRules CourseList::pagingRules() {
  PagingRules rules = tabRootPaging();
  rules.onEndReached = [this] { setTabBar(TabBarMode::disabled); };
  rules.onAnswer = [this] { setTabBar(TabBarMode::enabled); };
  return rules;
}

}  // namespace rovido::scenes
