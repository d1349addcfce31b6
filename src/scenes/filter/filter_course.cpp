/*
 * Collects a sort order, a course type and areas into one choice for the opener. create() stacks
 * the three sections in the shared area filter, with sort_ and type_ holding the toggles of the
 * first two. apply() turns the index of the toggle that is on into the route's values, so the
 * order in which the toggles are added carries meaning.
 */
#include "scenes/filter/filter_course.h"

#include "managers/published.h"
#include "ui/dialogs.h"

namespace rovido::scenes {
namespace {

constexpr Color headingColor = grey(70);
constexpr Color typeLabelColor = grey(130);

}  // namespace

// The first toggle is also the answer when none is on, which matches the one that both groups
// start with.
size_t FilterCourse::Toggles::chosen() const {
  for (size_t index = 0; index < boxes.size(); ++index) {
    if (boxes[index]->state()) return index;
  }
  return 0;
}

void FilterCourse::create() {
  filter_.emplace(*this, app, SCALE::SCROLL_CONTENT_GAP / 2);
  filter_->addHeading(app.getMessage("sort_flag"), headingColor, 20_h);
  addSortBox();
  filter_->addHeading(app.getMessage("travel_type"), headingColor, 20_h);
  addTypeBox();
  filter_->addHeading(app.getMessage("select_area"), headingColor, 20_h);
  filter_->addAreaBoxes(app.published.REGION_DATA);
  filter_->addApplyBar(app.getMessage("wjrdydgkrl"), [this] { apply(); }).setActive(true);
}

void FilterCourse::beganShow() { filter_->list().startHistory(); }
void FilterCourse::beganHide() { filter_->list().stopHistory(); }
void FilterCourse::beganRemove() { filter_->list().remove(); }

CheckBox& FilterCourse::addToggle(Group& parent, Toggles& toggles, const std::string& stem) {
  CheckBox& box = newChkBox(parent, G_IMG_DIR + "common/filter/" + stem + "_a.png",
                            G_IMG_DIR + "common/filter/" + stem + "_b.png");
  // A tap on a toggle that is off turns it on and the others off. A tap on the one that is on
  // arrives with on false; the loop sets it back on, and changed is not run because the choice is
  // the same.
  box.onChange = [&toggles, &box](bool on) {
    for (CheckBox* other : toggles.boxes) other->setState(other == &box);
    if (on) run(toggles.changed);
  };
  toggles.boxes.push_back(&box);
  return box;
}

void FilterCourse::addSortBox() {
  Group& box = filter_->addBox(140_h, 20_h);
  const Point middle{box.width() / 2, 70_h};
  std::vector<std::pair<CheckBox*, Text*>> looks;
  // Both toggles meet at the middle of the box: the first has its right edge there, the second its
  // left. Their order gives the indexes that apply() reads, 0 for new and 1 for near.
  for (const auto& [stem, key, anchor] : {std::tuple{"btn_new", "new_flag", Anchor::right},
                                          std::tuple{"btn_near", "distance_flag", Anchor::left}}) {
    CheckBox& toggle = addToggle(box, sort_, stem);
    toggle.place(anchor, middle);
    Text& label = getFixWidthText(box, {.text = app.getMessage(key), .width = 260_w, .fontSize = 16});
    label.setCenter(toggle.bounds().center());
    looks.emplace_back(&toggle, &label);
  }
  // looks is local, so it is captured by value; the toggles and labels it points to belong to the
  // box.
  sort_.changed = [looks] {
    for (const auto& [toggle, label] : looks) label->setColor(toggle->state() ? white : COLOR::PRIMARY_DEEP);
  };
  sort_.boxes.front()->checked();
  // Run once by hand, so that the labels have their colours before any tap.
  sort_.changed();
}

void FilterCourse::addTypeBox() {
  Group& box = filter_->addBox(285_h, 20_h);
  Group& row = box.add();
  double left = 0;
  for (const auto& [stem, key] :
       {std::pair{"btn_type_all", "filter_all"}, std::pair{"btn_type_general", "filter_general"},
        std::pair{"btn_type_festival", "filter_festival"}}) {
    CheckBox& toggle = addToggle(row, type_, stem);
    toggle.place(Anchor::topLeft, {left, 0});
    getFixWidthText(
        row, {.text = app.getMessage(key), .width = toggle.width(), .fontSize = 16, .color = typeLabelColor})
        .place(Anchor::top, {toggle.centerX(), toggle.bottom() + 14_h});
    left = toggle.right() + 35_h;
  }
  // The row is laid out from 0 and then centred as a whole, so no offset has to know the total
  // width. Three toggles 100_h wide would start at 0, 135_h and 270_h in a row of 370_h.
  row.setCenter({box.width() / 2, 285_h / 2});
  type_.boxes.front()->checked();
}

void FilterCourse::apply() {
  routes::CourseFilterChoice choice;
  choice.sort_type = sort_.chosen() == 1 ? routes::CourseFilterChoice::SortType::loc
                                         : routes::CourseFilterChoice::SortType::update_date;
  const size_t type = type_.chosen();
  // One flag is true, following the order in addTypeBox(): index 1 gives general alone. Reordering
  // the toggles there would change what is sent.
  choice.type = {.all = type == 0, .general = type == 1, .festival = type == 2};
  choice.area_code = filter_->areaCodes();
  // With no area ticked the screen stays open with its toggles as they were, and the opener hears
  // nothing.
  if (choice.area_code.empty()) {
    showAlert(*this, {.text = app.getMessage("must_select_area")});
    return;
  }
  params.callBack(choice);
  if (app.ui.currentScene) app.ui.currentScene->backScene();
}

}  // namespace rovido::scenes
