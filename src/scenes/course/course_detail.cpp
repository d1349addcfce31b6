/*
 * Shows a course as a collection page of its places. create() hands the page its data along with
 * callbacks for the buttons, the card decoration and a tap on a place, which passes the course on
 * to the place's own screen.
 */
#include "scenes/course/course_detail.h"

#include "components/share_sheet.h"
#include "managers/permission_manager.h"

namespace rovido::scenes {

void CourseDetail::create() {
  page_ = newCollectionPage(*this, app,
                            {.title = course_.title,
                             .title_sub = course_.title_sub,
                             .kind = SaveKind::course,
                             .id = course_.id,
                             .buttons = {{G_IMG_DIR + "course_detail/btn_map", [this] { openMap(); }},
                                         {G_IMG_DIR + "course_detail/btn_share", [this] { share(); }}},
                             .contents = course_.child_travels,
                             .marksStampTours = true,
                             .decorate = std::bind_front(&CourseDetail::addDatesAndDistance, this),
                             .open = [this](const ContentInfo& place) {
                               app.go(routes::ContentDetail{.info = place, .course_info = course_});
                             }});
}

void CourseDetail::beganShow() {
  app.RVN.hit(ElementType::course, course_.id);
  // Done in the show hook and not in create(), so that the toggle also catches up when the screen
  // is shown again.
  page_->saveToggle().refresh();
}

void CourseDetail::openMap() {
  // Opens no second map when the stack already has one for a course.
  if (stack().getParam<routes::MapCourse>()) return;
  // A refusal ends the tap here; nothing in this method opens the map later.
  if (!app.permissions.requestPermission(Permission::ACCESS_COARSE_LOCATION)) return;
  app.go(routes::MapCourse{.id = course_.id, .title = course_.title}, {.hold = app.LoadingLayer.hold()});
}

void CourseDetail::share() {
  showShare(app, {.share_type = ShareType::course,
                  .id = course_.id,
                  .title = course_.title,
                  .picture = PRV::pictureOf(app, course_)});
}

void CourseDetail::addDatesAndDistance(PRV::Card& card, const ContentInfo& place, const Rect& picture) {
  PRV::addDDayBox(card, place.d_day, picture);
  // This return stands before the shade is added, so a place without a position gets neither label
  // nor shade.
  if (!place.position) return;
  // The label is white, and these pictures come without the shade that the lists' have.
  auto& shade = card.add<Rectangle>(Size{}, black.withAlpha(0.25), 8_h);
  auto& distance = getDistance(card, {.distance = PRV::distanceTo(app, place.position)});
  distance.place(Anchor::bottomRight, {picture.right - 30_h, picture.bottom - 30_h});
  // The shade was added before the label to lie beneath it, and can be sized only now that the
  // label's bounds are known. The negative inset widens them by 8_h on each side: a label of 100_h
  // by 30_h gets a shade of 116_h by 46_h.
  shade.setSize(distance.bounds().inset(-8_h).size());
  shade.setCenter(distance.bounds().center());
}

}  // namespace rovido::scenes
