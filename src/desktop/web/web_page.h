// A real web view. It lives in a module of its own, loaded at first use, because linking Qt WebEngine would
// double the app's start time and memory.
#pragma once

#include <functional>

class QUrl;
class QWidget;

namespace rovido::desktop {

class WebPage {
 public:
  virtual ~WebPage() = default;

  virtual QWidget& widget() = 0;
  virtual void load(const QUrl& url) = 0;
  virtual void setZoom(double factor) = 0;

  // A link that the page did not follow, because it is no http or https address.
  std::function<void(const QUrl&)> onOtherAddress;
};

}  // namespace rovido::desktop

extern "C" rovido::desktop::WebPage* rovidoNewWebPage(QWidget* parent);
