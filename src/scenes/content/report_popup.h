// The popup in which a user reports that a content's information is wrong, or that the place has closed.
#pragma once

#include "base/id.h"
#include "ui/overlay.h"

namespace rovido {

class CheckBox;
class TextBox;
struct Services;

// Unseen until it is shown. It ends with `opener`.
class ReportPopup final : public Overlay {
 public:
  ReportPopup(Group& layer, Services& app, Lifetime opener, Id content_id);

  void show() { fadeTo(1); }
  // Leaves the popup in place, to be shown again.
  void fadeOut() { fadeTo(0); }
  // Closes it, and runs the callback once it is gone.
  void destroy(Action callback = {});

 private:
  void addTitle();
  CheckBox& addChoice(std::string_view labelKey, double top);
  void addTextAndButton(double top);

  void choose(CheckBox& radio);
  void send();
  void fadeTo(double alpha);
  void leave() override;

  Services& app_;
  Id content_id_;
  Group& panel_;
  Weak<CheckBox> radio_incorrect_info_;
  Weak<CheckBox> radio_closing_;
  Weak<TextBox> field_content_;
  Task trans_id;
  Action onDestroyed_;
};

// Null, and nothing is made, for a content without an id.
ReportPopup* newReportPopup(Services& app, Lifetime opener, const Id& content_id);

}  // namespace rovido
