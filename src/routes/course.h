// The course tab, and the details of courses and featured collections.
#pragma once

#include "api/course.h"
#include "base/lifetime.h"

namespace rovido::routes {

struct Course {
  static constexpr std::string_view path = "scenes.sc_course";
};

struct CourseDetail {
  static constexpr std::string_view path = "scenes.sc_course_detail";
  static CourseDetail read(const Json& params);

  CourseInfo info;
};

// What the older course filter hands back.
struct CourseFilterChoice {
  struct Types {
    bool all = true;
    bool general = false;
    bool festival = false;
  };
  enum class SortType { update_date, loc };

  FirstThousand<Id> area_code;  // never empty
  Types type;                   // exactly one is true
  SortType sort_type = SortType::update_date;
};

// The older course filter.
struct FilterCourse {
  static constexpr std::string_view path = "scenes.sc_filter_course";
  static FilterCourse read(const Json& params);

  Callback<const CourseFilterChoice&> callBack;
};

struct FeaturedDetail {
  static constexpr std::string_view path = "scenes.sc_featured_detail";
  static FeaturedDetail read(const Json& params);

  FeaturedInfo info;
};

}  // namespace rovido::routes
