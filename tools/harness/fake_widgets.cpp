/*
 * Models native fields, web views, maps and alerts as plain data. Whoever asks for a widget owns
 * it, while widgets_ keeps weak references in the order of creation, through which
 * visibleWidgets() finds them. Focus moves through focus() and clearKeyboardFocus(), which tell
 * the fields' listeners. Alerts form a stack with the newest at the end.
 */
#include "harness/fake_widgets.h"

#include "base/address.h"

namespace rovido::harness {

template <class Interface>
class FakeWidgets::Basic : public Interface {
 public:
  Basic(FakeWidgets& all, Widget::Kind kind) : all_(all) {
    widget.kind = kind;
    // References to destroyed widgets are swept out only here, so other readers of widgets_ must
    // still check each one.
    std::erase_if(all.widgets_, [](const auto& listed) { return !listed; });
    all.widgets_.emplace_back(widget);
  }

  void place(const Rect& frame, bool visible) override {
    widget.frame = frame;
    widget.visible = visible;
    // A hidden field may not keep the focus; its listener hears ended, as when the focus is
    // cleared directly.
    if (!visible && all_.focused() == &widget) all_.clearKeyboardFocus();
  }

  Widget widget;

 protected:
  FakeWidgets& all_;
};

class FakeWidgets::Field final : public Basic<NativeField> {
 public:
  using Basic::Basic;

  std::string text() const override { return widget.text; }
  void setText(const std::string& text) override { widget.text = text; }
  void focus() override { all_.focus(widget); }
};

class FakeWidgets::Web final : public Basic<NativeWebView> {
 public:
  using Basic::Basic;

  void request(const std::string& url) override {
    widget.text = url;
    if (isWebAddress(url) && all_.pageRequested) all_.pageRequested(url);
  }
};

class FakeWidgets::Map final : public Basic<NativeMapView> {
 public:
  using Basic::Basic;

  void setRegion(Position center, double latitudeSpan, double longitudeSpan) override {
    // The plot is built anew, so the markers are carried over; otherwise moving the region would
    // lose them.
    widget.map = {center, latitudeSpan, longitudeSpan, widget.map.markers};
  }
  void addMarker(const MapMarker& marker) override { widget.map.markers.push_back(marker); }
};

std::unique_ptr<NativeField> FakeWidgets::newField(const FieldOptions& options,
                                                   Callback<InputPhase> listener) {
  auto field = std::make_unique<Field>(*this, Widget::Kind::field);
  field->widget.options = options;
  field->widget.listener = std::move(listener);
  return field;
}

std::unique_ptr<NativeWebView> FakeWidgets::newWebView() {
  return std::make_unique<Web>(*this, Widget::Kind::webView);
}
std::unique_ptr<NativeMapView> FakeWidgets::newMapView() {
  return std::make_unique<Map>(*this, Widget::Kind::mapView);
}

void FakeWidgets::clearKeyboardFocus() {
  // focused_ is emptied before the listener is called, so a listener that asks for the focus finds
  // none and ended is told once. A field destroyed meanwhile is not told.
  if (const Weak<Widget> field = std::exchange(focused_, {})) field->listener(InputPhase::ended);
}

void FakeWidgets::focus(Widget& field) {
  if (focused() == &field || !field.visible) return;
  // The old field hears ended before the new one hears began.
  clearKeyboardFocus();
  focused_ = field;
  field.listener(InputPhase::began);
}

std::vector<FakeWidgets::Widget*> FakeWidgets::visibleWidgets() const {
  std::vector<Widget*> visible;
  for (const auto& widget : widgets_) {
    if (widget && widget->visible) visible.push_back(widget.get());
  }
  return visible;
}

AlertHandle FakeWidgets::showAlert(const AlertOptions& options, Callback<int> listener) {
  Alert& alert = alerts_.emplace_back();
  alert.options = options;
  alert.listener = std::move(listener);
  // The list keeps the alert's address fixed, and the handle finds its own alert by it, wherever
  // that is in the stack.
  return {alert, [this, &alert] { alerts_.remove_if([&](const Alert& open) { return &open == &alert; }); }};
}

void FakeWidgets::answerAlert(int button) {
  // An alert must be open, as back() needs a list that is not empty. The listener is copied and
  // the alert removed before the call, so a listener that shows another alert does not have it
  // popped in place of this one.
  const Callback<int> listener = alerts_.back().listener;
  alerts_.pop_back();
  listener(button);
}

}  // namespace rovido::harness
