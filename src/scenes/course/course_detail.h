// A course: its places in their order, to save, to see on a map or to share.
#pragma once

#include "components/cards/card_parts.h"
#include "components/collection_page.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/map.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class CourseDetail final : public Screen<routes::CourseDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void openMap();
  void share();
  void addDatesAndDistance(PRV::Card& card, const ContentInfo& place, const Rect& picture);

  const CourseInfo& course_ = params.info;
  Weak<CollectionPage> page_;
};

}  // namespace rovido::scenes
