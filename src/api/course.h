// Collections of contents: courses, and featured collections.
#pragma once

#include "api/content.h"

namespace rovido {

struct CourseInfo {
  enum class Type { general, festival };

  static CourseInfo read(const Json& json);

  Id id;
  std::string title;
  std::string title_sub;
  FirstThousand<std::string> keyword;
  Type type = Type::general;
  std::optional<DDay> d_day;  // only with both `progress` and `d_day`
  std::string image_main_thumbnail;
  std::string image_thumbnail;
  FirstThousand<std::string> image_general;
  FirstThousand<ContentInfo> child_travels;
};

struct FeaturedInfo {
  static FeaturedInfo read(const Json& json);

  Id id;
  std::string title;
  std::string title_sub;
  FirstThousand<ContentInfo> child_content;
};

// A featured collection as a card shows it.
struct FeaturedPreview {
  static FeaturedPreview read(const Json& json);

  Id id;
  std::string title;
  std::string title_sub;
  std::string image_thumbnail;  // without one, the card lays its contents out
  FirstThousand<Id> child_content;
};

}  // namespace rovido
