// The travel tab: all courses, page by page.
#pragma once

#include "components/paged_list.h"
#include "routes/course.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class CourseList final : public Screen<routes::Course> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  PagingRules pagingRules();
};

}  // namespace rovido::scenes
