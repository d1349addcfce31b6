// The rows of the settings screens, stacked from the top of a list's content. A caption opens a section; a
// row has its label at the left and, at the right, an arrow, a value, a switch or a radio mark.
#pragma once

#include <string>

#include "engine/shapes.h"
#include "engine/text.h"

namespace rovido {

// A switch or a radio mark. A tap flips its look at once, then tells the handler the new state.
class SettingMark final : public Group {
 public:
  enum class Kind { toggle, radio };

  SettingMark(Group& parent, Kind kind, bool state, Callback<bool> onChange);

  bool state() const { return state_; }
  // Changes the look alone.
  void show(bool state);

 private:
  Image& off_;
  Image& on_;
  bool state_ = false;
};

struct SettingRow {
  Group& row;
  Text& label;
};

class SettingsRows {
 public:
  explicit SettingsRows(Group& content) : content_(content) {}

  // An empty text leaves a gap of the same height.
  void addCaption(const std::string& text);
  // A tap on the row or on its arrow runs the action.
  SettingRow addArrowRow(const std::string& label, Action action);
  // The value stands right-aligned; the row ignores taps.
  SettingRow addValueRow(const std::string& label, const std::string& value);
  // The row ignores taps; only the mark takes them.
  SettingMark& addMarkRow(const std::string& label, SettingMark::Kind kind, bool state,
                          Callback<bool> onChange);

  double bottom() const { return y_; }

 private:
  SettingRow addRow(const std::string& label, double labelWidth);

  Group& content_;
  double y_ = 0;
};

}  // namespace rovido
