// A web page under a title bar.
#include "routes/pages.h"
#include "scenes/screen.h"
#include "ui/native_page.h"

namespace rovido {
namespace {

class WebPage final : public Screen<routes::Webview> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    auto& frame = newPageFrame(*this, params.title);
    if (params.is_vr) {
      frame.addBarButton(G_IMG_DIR + "common/btn_browser", [this] { app.phone.system.openUrl(params.url); });
    }
    page_ = newBodyView<WebView>(frame);
    addNativeDisplay(*page_);
  }

  void afterShow() override {
    page_->setVisible(true);
    page_->request(params.url);
    if (params.id) app.RVN.hit(ElementType::weblink, params.id);
  }

  Weak<WebView> page_;
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::Webview route) {
  return stack.newScene<WebPage>(app, std::move(route));
}

}  // namespace rovido
