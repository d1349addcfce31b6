// The phone's native widgets as real ones on the surface.
#pragma once

#include <QUrl>

#include "platform/native_widgets.h"
#include "platform/system.h"

namespace rovido::desktop {

class QtFonts;
class Surface;

class QtWidgets final : public NativeWidgets {
 public:
  QtWidgets(Surface& surface, const QtFonts& fonts, Os look);
  ~QtWidgets() override;

  std::unique_ptr<NativeField> newField(const FieldOptions& options, Callback<InputPhase> listener) override;
  std::unique_ptr<NativeWebView> newWebView() override;
  std::unique_ptr<NativeMapView> newMapView() override;
  void clearKeyboardFocus() override;
  AlertHandle showAlert(const AlertOptions& options, Callback<int> listener) override;
  bool hasAlert() const;

  // The Android part's web view: a page under a bar of its own, over the whole app.
  void showPage(const std::string& url);
  // False when none is open.
  bool closePage();

  // A page's link to something other than a page.
  std::function<void(const QUrl&)> onOtherAddress;

 private:
  class Browser;

  Surface& surface_;
  const QtFonts& fonts_;
  Os look_;
  Weak<Browser> browser_;
};

}  // namespace rovido::desktop
