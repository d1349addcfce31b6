/*
 * Lays picture tabs side by side across the width of the screen and shows the objects that belong
 * to the selected one. The selection has no field of its own: Tab::state() reads the visibility of
 * btn_on, which setSelected switches together with the line and the contents. A tap goes through
 * changeTab too, but skips it for the tab that is already selected.
 */
#include "ui/tab_row.h"

#include <utility>

#include "ui/images.h"
#include "ui/style.h"

namespace rovido {
namespace {

constexpr DesignLength TABVIEW_SELECT_LINE_HEIGHT{Axis::h, 4};

}  // namespace

TabRow::TabRow(Group& parent, const std::vector<TabEntry>& entries) : Group(parent) {
  for (const TabEntry& entry : entries) addTab(entry, screen().w / static_cast<double>(entries.size()));
}

void TabRow::addTab(const TabEntry& entry, double width) {
  // Read before the new group joins the row. With four tabs on a width of 640 and pictures no
  // wider than a tab, the first spans -80 to 80 and the second starts at 80.
  const double left = childBounds().right;
  Group& group = add();
  // Braces evaluate from left to right, so the backing joins the group first and the line last.
  Tab& tab = tabs_.emplace_back(Tab{
      newHitArea(group, {width, 100_h}), newImage(group, entry.defaultFile), newImage(group, entry.overFile),
      group.add<Rectangle>(Size{width, TABVIEW_SELECT_LINE_HEIGHT}, rgb(252, 107, 78)), entry.onPress});
  tab.line_on.setY(tab.bg.bottom() - 100);

  const int number = static_cast<int>(tabs_.size());
  tab.setSelected(number == 1);
  if (number > 1) group.setLeft(left);
  group.onTap([this, number] {
    if (!find(number)->state()) changeTab(number);
  });
}

void TabRow::Tab::setSelected(bool selected) {
  btn_off.setVisible(!selected);
  btn_on.setVisible(selected);
  line_on.setVisible(selected);
  for (const auto& object : content) {
    // Contents are weak references, so an object that is gone is skipped.
    if (object) object->setVisible(selected);
  }
}

TabRow::Tab* TabRow::find(int number) {
  return number >= 1 && std::cmp_less_equal(number, tabs_.size()) ? &tabs_[number - 1] : nullptr;
}

bool TabRow::changeTab(int number) {
  Tab* chosen = find(number);
  if (!chosen) return false;
  // The chosen tab last, since it may share an object with another.
  for (Tab& tab : tabs_) tab.setSelected(false);
  chosen->setSelected(true);
  run(chosen->onPress);
  return true;
}

bool TabRow::addContent(DisplayObject& object, int number) {
  Tab* tab = find(number);
  if (!tab) return false;
  tab->content.emplace_back(object);
  if (!tab->state()) object.setVisible(false);
  return true;
}

void TabRow::setBgHeight(double height, BgAlign align) {
  const Point anchor = align == BgAlign::top      ? Anchor::top
                       : align == BgAlign::center ? Anchor::center
                                                  : Anchor::bottom;
  for (Tab& tab : tabs_) {
    tab.bg.setHeight(height);
    // The picture's edges lie half its height from the centre. For one 60 high, top gives (0 -
    // 0.5) * 60 = -30, its upper edge.
    tab.bg.place(anchor, {0, (anchor.y - 0.5) * tab.btn_off.height()});
    tab.line_on.setBottom(tab.bg.y() + height / 2);
  }
}

void TabRow::setColor(Color color) {
  for (Tab& tab : tabs_) tab.bg.setFill(color.withAlpha(1));
}

}  // namespace rovido
