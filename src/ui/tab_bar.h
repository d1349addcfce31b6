// The five tabs at the bottom of the screen. Tabs are counted from 1.
#pragma once

#include <string>
#include <vector>

#include "engine/scroll_view.h"

namespace rovido {

struct MenuTab {
  std::string defaultFile;
  std::string overFile;  // the icon while the tab is selected
  Group& obj;            // the tab's layer
  Action press;          // runs whenever the tab is selected
  Action release;        // and when it is left
};

class TabBar final : public Group {
 public:
  TabBar(Group& parent, const std::vector<MenuTab>& tabs);

  void show(bool atOnce = false) { slide(true, atOnce); }
  void hide(bool atOnce = false) { slide(false, atOnce); }
  // A disabled bar is hidden and stays so, however the watched list moves.
  void enable();
  void disable();
  bool state() const { return state_; }

  // The bar hides while this list is flicked towards its end, and comes back on a flick the other way.
  void targetScroll(Weak<ScrollView> list);

  int current_tab() const { return currentTab_; }
  // Selects a tab, even the selected one.
  void changeTab(int number);
  // Selects the first tab; false when that was the current one.
  bool rewind();

  void setBedge(int number) { tabs_.at(number - 1).bedge.setAlpha(1); }
  void unBedge(int number) { tabs_.at(number - 1).bedge.setAlpha(0); }

 private:
  struct Tab {
    void setSelected(bool selected);

    MenuTab entry;
    Group& group;
    Image& btn_off;
    Image& btn_on;
    Image& bedge;
    bool state = false;
    Task holdTimer;
  };

  void addTab(const MenuTab& entry);
  void slide(bool shown, bool atOnce);
  void watchScroll();

  std::vector<Tab> tabs_;
  Weak<Rectangle> targetor_;
  int currentTab_ = 1;
  bool state_ = true;
  bool is_eanble_ = true;
  Task slide_;
  Task targetorMotion_;
  Weak<ScrollView> watched_;
  std::optional<double> preY_;
};

}  // namespace rovido
