// The course tab, and the details of courses and featured collections.
#pragma once

#include "api/course.h"

namespace rovido::routes {

struct Course {
  static constexpr std::string_view path = "scenes.sc_course";
};

struct CourseDetail {
  static constexpr std::string_view path = "scenes.sc_course_detail";
  static CourseDetail read(const Json& params);

  CourseInfo info;
};

// The older course filter.
struct FilterCourse {
  static constexpr std::string_view path = "scenes.sc_filter_course";
};

struct FeaturedDetail {
  static constexpr std::string_view path = "scenes.sc_featured_detail";
  static FeaturedDetail read(const Json& params);

  FeaturedInfo info;
};

}  // namespace rovido::routes
