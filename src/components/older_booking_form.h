// The older booking form: the days of a stay picked on a month grid, and a button that goes nowhere yet. Its
// labels are in Korean whatever the language.
#pragma once

#include <optional>

#include "base/time.h"
#include "engine/shapes.h"
#include "engine/text.h"

namespace rovido {

class myCalendar;
struct Services;

struct PopSaleNecessaryOptions {
  std::optional<Date> booking_limit_date;  // the last day that the pickers offer
};

class PopSaleNecessary final : public Group {
 public:
  // In the viewer layer, below the screen, for as long as `parent` lives.
  PopSaleNecessary(Group& layer, Services& app, Lifetime parent, PopSaleNecessaryOptions options);

  // Slides down, then goes.
  void close();

 private:
  void addTop();
  void addContents();
  Text& addDateRow(Group& contents, const char* label, double top);
  void openPicker(Text& row);

  Services& app_;
  const PopSaleNecessaryOptions options_;
  Weak<myCalendar> picker_;
  Task slide_;
  bool closing_ = false;
};

// `show`: made over `parent` and slid up.
PopSaleNecessary& showPopSaleNecessary(Group& parent, Services& app, PopSaleNecessaryOptions options);

// The form's section on the leader, with four native fields. The form does not show it yet.
Group& addLeaderSection(Group& parent, double top);

}  // namespace rovido
