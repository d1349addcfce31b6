// The course tab, and the details of courses and featured collections.
#pragma once

#include "api/course.h"

namespace rovido::routes {

struct Course {
  static constexpr std::string_view path = "scenes.sc_course";
};

struct CourseDetail {
  static constexpr std::string_view path = "scenes.sc_course_detail";

  CourseInfo info;
};

struct FeaturedDetail {
  static constexpr std::string_view path = "scenes.sc_featured_detail";

  FeaturedInfo info;
};

}  // namespace rovido::routes
