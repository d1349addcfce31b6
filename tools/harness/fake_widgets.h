// The native widgets of the headless phone: plain state, which the driver reads and works.
#pragma once

#include <list>

#include "desktop/map_plot.h"
#include "platform/native_widgets.h"

namespace rovido::harness {

class FakeWidgets final : public NativeWidgets {
 public:
  struct Widget final : Owner {
    enum class Kind { field, webView, mapView };

    Kind kind = Kind::field;
    Rect frame;
    bool visible = false;
    std::string text;  // a field's text or a web view's address
    FieldOptions options;
    Callback<InputPhase> listener;
    desktop::MapPlot map;
  };

  struct Alert final : Owner {
    AlertOptions options;
    Callback<int> listener;
  };

  std::unique_ptr<NativeField> newField(const FieldOptions& options, Callback<InputPhase> listener) override;
  std::unique_ptr<NativeWebView> newWebView() override;
  std::unique_ptr<NativeMapView> newMapView() override;
  void clearKeyboardFocus() override;
  AlertHandle showAlert(const AlertOptions& options, Callback<int> listener) override;

  // Oldest first.
  std::vector<Widget*> visibleWidgets() const;
  Widget* focused() const { return focused_.get(); }
  void focus(Widget& field);

  // The newest alert is the one on top.
  const Alert* topAlert() const { return alerts_.empty() ? nullptr : &alerts_.back(); }
  void answerAlert(int button);
  void dropAlerts() { alerts_.clear(); }

  // Hears each web address that a web view loads, shown or hidden.
  std::function<void(const std::string&)> pageRequested;

 private:
  template <class Interface>
  class Basic;
  class Field;
  class Web;
  class Map;

  std::vector<Weak<Widget>> widgets_;
  Weak<Widget> focused_;
  std::list<Alert> alerts_;
};

}  // namespace rovido::harness
