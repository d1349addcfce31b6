// The sheet of choices that drops from under a list's title bar.
#pragma once

#include <deque>

#include "components/filter_lines.h"
#include "ui/check_box.h"
#include "ui/screen_frame.h"

namespace rovido {

struct FilterOptions {
  std::vector<FilterLine> lines;
  bool hideRegionButton = false;
};

class FilterPanel final : public Container {
 public:
  using OnSubmit = std::function<void(const FilterValue&)>;

  FilterPanel(Group& parent, Services& app, const FilterOptions& options, OnSubmit callBack);

  // While it shows, the back key hides it.
  void show(Millis time = 450ms);
  void hide(Millis time = 450ms);
  bool state() const { return static_cast<bool>(backKeyAction_); }
  // What the buttons say now, whether or not it has been submitted.
  FilterValue getValue() const;

 private:
  struct Choice {
    FilterButton button;
    CheckBox& box;
  };
  struct Line {
    FilterLine::Key keyName;
    FilterLine::Type type;
    std::vector<Choice> choices;
  };

  void addButtonLine(const FilterLine& given);
  void addRegionLine();
  void addFoot();
  CheckBox& addBox(Group& buttons, const std::string& image);
  void placeLine(Group& buttons, const std::string& label);
  void onToggled(Line& line, CheckBox& box);
  void chooseRegions();
  void setRegions(CityCodes cities);
  void slideTo(double y, Millis time);
  double parkedY() const { return shownY() - size().height - 10_h; }
  double shownY() const { return -size().height / 2; }

  Services& app_;
  OnSubmit callBack_;
  Group& sheet_;  // its origin is its top-left corner
  double nextTop_ = 30_h;
  std::deque<Line> lines_;
  Weak<CheckBox> btn_all_, btn_choose_region_;
  CityCodes city_;
  Task slide_;
  BackKeyAction backKeyAction_;
};

// Puts a panel under the frame's title bar, and the button that opens it into the bar.
FilterPanel& addFilterPanel(Group& parent, ScreenFrame& frame, Services& app, const FilterOptions& options,
                            FilterPanel::OnSubmit callBack);

}  // namespace rovido
