// The older course filter: sort order, course type and the areas of the flat region list, handed to the
// opener on apply.
#pragma once

#include "routes/course.h"
#include "scenes/filter/area_filter.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class FilterCourse final : public Screen<routes::FilterCourse> {
 public:
  using Screen::Screen;

 private:
  // Toggles of which exactly one is on: a tap on the one that is on leaves it on.
  struct Toggles {
    std::vector<CheckBox*> boxes;
    std::function<void()> changed;
    size_t chosen() const;
  };

  void create() override;
  void beganShow() override;
  void beganHide() override;
  void beganRemove() override;
  void addSortBox();
  void addTypeBox();
  CheckBox& addToggle(Group& parent, Toggles& toggles, const std::string& stem);
  void apply();

  std::optional<AreaFilter> filter_;
  Toggles sort_, type_;
};

}  // namespace rovido::scenes
