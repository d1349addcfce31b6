// Display objects that stand for native widgets. The widget follows its object's place and visibility,
// ancestors included, and goes when the object does.
#pragma once

#include "engine/shapes.h"
#include "platform/native_widgets.h"

namespace rovido {

class NativeView : public SizedObject {
 public:
  // The stage calls this after every frame.
  void follow();

 protected:
  NativeView(Group& parent, Size size);

  virtual NativeWidget& widget() = 0;
  void onRemoved() override { follow(); }

 private:
  Rect frame_;
  bool shown_ = false;
};

class TextField final : public NativeView {
 public:
  TextField(Group& parent, Size size, const FieldOptions& options);

  std::string text() const { return widget_->text(); }
  void setText(const std::string& text) { widget_->setText(text); }
  void focus();

  std::function<void(InputPhase)> onInput;

 private:
  NativeWidget& widget() override { return *widget_; }

  std::unique_ptr<NativeField> widget_;
};

class WebView final : public NativeView {
 public:
  WebView(Group& parent, Size size);

  // Anything but an http or https address is ignored.
  void request(const std::string& url);

 private:
  NativeWidget& widget() override { return *widget_; }

  std::unique_ptr<NativeWebView> widget_;
};

class MapView final : public NativeView {
 public:
  MapView(Group& parent, Size size);

  NativeMapView& map() { return *widget_; }

 private:
  NativeWidget& widget() override { return *widget_; }

  std::unique_ptr<NativeMapView> widget_;
};

}  // namespace rovido
