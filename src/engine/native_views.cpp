/*
 * Ties native widgets to objects on the stage by comparing, after each frame, where an object now
 * stands with what its widget was last told, and placing the widget only when that differs.
 */
#include "engine/native_views.h"

#include "base/address.h"
#include "engine/stage.h"

namespace rovido {

NativeView::NativeView(Group& parent, Size size) : SizedObject(parent, size) {
  stage().frameEnded.listen(*this, [this] { follow(); });
}

void NativeView::follow() {
  const bool shown = isShown();
  // A hidden object keeps the last frame, so hiding changes only the flag and the widget stays
  // where it was.
  const Rect frame = shown ? stageBounds() : frame_;
  if (shown == shown_ && frame == frame_) return;
  shown_ = shown;
  frame_ = frame;
  widget().place(frame, shown);
}

TextField::TextField(Group& parent, Size size, const FieldOptions& options)
    : NativeView(parent, size),
      widget_(stage().widgets.newField(options, {*this, [this](InputPhase phase) { run(onInput, phase); }})) {
}

void TextField::focus() {
  follow();  // a hidden widget cannot take the focus
  widget_->focus();
}

WebView::WebView(Group& parent, Size size)
    : NativeView(parent, size), widget_(stage().widgets.newWebView()) {}

void WebView::request(const std::string& url) {
  if (isWebAddress(url)) widget_->request(url);
}

MapView::MapView(Group& parent, Size size)
    : NativeView(parent, size), widget_(stage().widgets.newMapView()) {}

}  // namespace rovido
