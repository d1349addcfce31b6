// A row of picture tabs inside a screen, each with objects that show only while it is selected.
#pragma once

#include <string>
#include <vector>

#include "engine/shapes.h"

namespace rovido {

struct TabEntry {
  std::string defaultFile;
  std::string overFile;  // while the tab is selected
  Action onPress;
};

// Tabs are counted from 1. The first is selected, and its centre is the row's origin.
class TabRow final : public Group {
 public:
  enum class BgAlign { top, center, bottom };

  TabRow(Group& parent, const std::vector<TabEntry>& entries);

  // Both are false for a tab that is not there. changeTab selects even the selected tab again.
  bool changeTab(int number);
  bool addContent(DisplayObject& object, int number);

  // `align` names the edge that a backing shares with its picture.
  void setBgHeight(double height, BgAlign align = BgAlign::center);
  void setColor(Color color);

 private:
  struct Tab {
    bool state() const { return btn_on.isVisible(); }
    void setSelected(bool selected);

    Rectangle& bg;
    Image& btn_off;
    Image& btn_on;
    Rectangle& line_on;
    Action onPress;
    std::vector<Weak<DisplayObject>> content;
  };

  void addTab(const TabEntry& entry, double width);
  Tab* find(int number);

  std::vector<Tab> tabs_;
};

inline TabRow& newTab(Group& parent, const std::vector<TabEntry>& entries) {
  return parent.add<TabRow>(entries);
}

}  // namespace rovido
