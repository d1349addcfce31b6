/*
 * Builds course and featured-collection records from the server's JSON. Courses and full
 * collections read their contents through ContentInfo::read, while a preview keeps only the ids of
 * its contents.
 */
#include "api/course.h"

#include "api/reading.h"

namespace rovido {

CourseInfo CourseInfo::read(const Json& json) {
  // A course carries both fields at its own top level, so the course itself goes to DDay::read.
  // Without this test a course lacking `progress` would get a DDay that counts as ended.
  const bool isDated = json["progress"].isSet() && json["d_day"].isSet();
  return {.id = json["id"].id(),
          .title = json["title"].text(),
          .title_sub = json["title_sub"].text(),
          .keyword = json["keyword"].texts(),
          .type = readCode(json["type"], {{"festival", Type::festival}}, Type::general),
          .d_day = isDated ? std::optional(DDay::read(json)) : std::nullopt,
          .image_main_thumbnail = readUrl(json["image_main_thumbnail"]),
          .image_thumbnail = readUrl(json["image_thumbnail"]),
          .image_general = json["image_general"].texts(),
          .child_travels = json["child_travels"].list(ContentInfo::read)};
}

FeaturedInfo FeaturedInfo::read(const Json& json) {
  return {.id = json["id"].id(),
          .title = json["title"].text(),
          .title_sub = json["title_sub"].text(),
          .child_content = json["child_content"].list(ContentInfo::read)};
}

FeaturedPreview FeaturedPreview::read(const Json& json) {
  return {.id = json["id"].id(),
          .title = json["title"].text(),
          .title_sub = json["title_sub"].text(),
          .image_thumbnail = readUrl(json["image_thumbnail"]),
          .child_content = json["child_content"].ids()};
}

}  // namespace rovido
