// A web page under a title bar.
#pragma once

#include "routes/pages.h"
#include "scenes/screen.h"
#include "ui/native_page.h"

namespace rovido::scenes {

class WebPage final : public Screen<routes::Webview> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;

  Weak<WebView> page_;
};

}  // namespace rovido::scenes
