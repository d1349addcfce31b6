// Fields that are only drawn, so that they scroll and clip with their page. A tap opens an overlay with
// the real input: a one-line field or the date picker.
#pragma once

#include <string>

#include "base/screen.h"
#include "engine/text.h"
#include "ui/calendar.h"
#include "ui/overlay.h"

namespace rovido {

struct DrawnFieldOptions {
  Size size{screen().w, 100_h};
  std::string placeholder = "-";
  Color strokeColor = grey(30);
  Color backgroundColor = rgb(246, 249, 247);
  double fontSize = 14;
  Color fontColor = grey(30);
  double margin_w = 15_h;

  InputType inputType = InputType::standard;  // the text field's

  std::function<void(Date)> calendarCallBack;  // the date field's; it runs after a pick has closed the picker
  std::optional<Date> calendarLimitDate;
};

// Anchored at its centre.
class DrawnField : public Group {
 public:
  const std::string& getText() const { return content_->text(); }
  // These open and close the overlay.
  void show();
  void hide();

 protected:
  DrawnField(Group& parent, const DrawnFieldOptions& options);

  // Stores it trimmed; the placeholder shows while it is empty.
  void setText(std::string_view text);
  // Builds the input on the overlay's dim.
  virtual void fillOverlay(Overlay& overlay) = 0;

  DrawnFieldOptions options_;

 private:
  Text* placeholder_;
  Text* content_;
  Weak<Overlay> overlay_;
};

class FakeTextField final : public DrawnField {
 public:
  FakeTextField(Group& parent, const DrawnFieldOptions& options) : DrawnField(parent, options) {}

  using DrawnField::setText;

 private:
  void fillOverlay(Overlay& overlay) override;
};

class CalendarTextField final : public DrawnField {
 public:
  CalendarTextField(Group& parent, const DrawnFieldOptions& options) : DrawnField(parent, options) {}

  std::optional<Date> getDate() const { return date_; }
  void setDate(Date date);
  void reset();

 private:
  void fillOverlay(Overlay& overlay) override;

  std::optional<Date> date_;
};

inline FakeTextField& newFakeTextField(Group& parent, const DrawnFieldOptions& options) {
  return parent.add<FakeTextField>(options);
}

inline CalendarTextField& newCalendarTextField(Group& parent, const DrawnFieldOptions& options) {
  return parent.add<CalendarTextField>(options);
}

}  // namespace rovido
