/*
 * Turns the server's layout of banners, sections and cards into typed elements.
 * readPreviewElements hands each item to readElement, which picks a reader by element_type; a
 * bundle must also pass a check of its own type. An item that fits no reader comes back as nullopt
 * and is skipped.
 */
#include "api/home.h"

#include "api/reading.h"

namespace rovido {
namespace {

std::optional<PreviewElement> readBundle(const Json& json) {
  using enum BundleInfo::Type;
  // The fallback is an empty optional because BundleInfo::Type has no value for an unknown kind.
  const auto type = readCode<std::optional<BundleInfo::Type>>(
      json["bundle_type"],
      {{"review", review}, {"weblink", weblink}, {"content", content}, {"content_goods", content_goods}}, {});
  if (!type) return std::nullopt;
  return BundleInfo{*type, json["title"].text(), json["child"].ids()};
}

std::optional<PreviewElement> readElement(const Json& json) {
  switch (readElementType(json["element_type"])) {
    case ElementType::featured: return FeaturedPreview::read(json);
    case ElementType::content: return ContentInfo::read(json);
    case ElementType::stamp: return StampInfo::read(json);
    case ElementType::course: return CourseInfo::read(json);
    case ElementType::weblink: return WeblinkInfo::read(json);
    case ElementType::bundle: return readBundle(json);
    // Known types such as review and order end here too, along with `other`.
    default: return std::nullopt;
  }
}

}  // namespace

// Unlike a preview element, a banner of unknown type is kept, as `other`.
MainBanner MainBanner::read(const Json& json) {
  return {readElementType(json["element_type"]), json["id"].id(),
          readUrl(json["image_main_banner_thumbnail"])};
}

WeblinkInfo WeblinkInfo::read(const Json& json) {
  return {json["id"].id(), json["title"].text(), readUrl(json["url"]), readUrl(json["image_thumbnail"])};
}

FirstThousand<PreviewElement> readPreviewElements(const Json& list) {
  FirstThousand<PreviewElement> elements;
  // Skipped items leave no gap, so an element's index can differ from its place in the server's
  // list.
  for (const Json& item : list.items()) {
    if (auto element = readElement(item)) elements.push_back(std::move(*element));
  }
  return elements;
}

}  // namespace rovido
