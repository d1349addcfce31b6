// What the two full-screen area filters share: the title bar with its close button, the list under it with
// its headings and framed boxes, a box of check items for each region of the flat region list, and the apply
// bar that lies over the list's foot.
#pragma once

#include <deque>

#include "api/region.h"
#include "components/services.h"
#include "ui/buttons.h"
#include "ui/check_box.h"
#include "ui/list_view.h"

namespace rovido::scenes {

class AreaFilter {
 public:
  AreaFilter(SceneObject& scene, Services& app, double topPadding);

  // A band of 70 with the text in its middle, `gap` below what the list holds.
  void addHeading(const std::string& text, Color color, double gap);
  // A white box 600w wide in a light frame, `gap` below what the list holds. Its origin is its top-left
  // corner.
  Group& addBox(double height, double gap);
  // One box for each region that has areas, the first directly under what the list holds, the others 20
  // apart.
  void addAreaBoxes(const std::vector<RegionEntry>& regions);
  // Inactive until its screen makes it active.
  LabelButton& addApplyBar(const std::string& label, Action apply);

  // The codes of the areas that are on, box by box, each box in the order it shows them.
  std::vector<Id> areaCodes() const;

  ListView& list() const { return list_; }

 private:
  struct Area {
    CheckBox& box;
    Id code;
  };
  struct RegionBox {
    CheckBox* all = nullptr;
    std::vector<Area> areas;
  };

  void addRegionBox(const RegionEntry& region, double gap);
  CheckBox& addItem(Group& box, const std::string& label, Point topLeft);
  void onAll(RegionBox& region, bool on);
  void onArea(RegionBox& region, bool on);

  Services& app_;
  ListView& list_;
  Group& body_;
  std::deque<RegionBox> regions_;
};

}  // namespace rovido::scenes
