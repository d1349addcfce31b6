// What the server lays out for the home screen and for search results: banners and preview elements.
#pragma once

#include <variant>

#include "api/course.h"
#include "api/item_link.h"
#include "api/stamp.h"

namespace rovido {

struct MainBanner {
  static MainBanner read(const Json& json);

  ElementType element_type = ElementType::other;
  Id id;
  std::string image_main_banner_thumbnail;
};

struct WeblinkInfo {
  static WeblinkInfo read(const Json& json);

  Id id;
  std::string title;
  std::string url;
  std::string image_thumbnail;
};

// A titled section whose items are fetched one by one.
struct BundleInfo {
  enum class Type { review, weblink, content, content_goods };

  Type bundle_type = Type::review;
  std::string title;
  FirstThousand<Id> child;
};

using PreviewElement =
    std::variant<FeaturedPreview, ContentInfo, StampInfo, CourseInfo, WeblinkInfo, BundleInfo>;

// Elements and bundles of a kind that has no card are left out.
FirstThousand<PreviewElement> readPreviewElements(const Json& list);

}  // namespace rovido
