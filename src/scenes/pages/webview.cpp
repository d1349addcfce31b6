/*
 * Makes the web view in create() but shows and loads it only in afterShow().
 */
#include "scenes/pages/webview.h"

namespace rovido::scenes {

void WebPage::create() {
  auto& frame = newPageFrame(*this, params.title);
  if (params.is_vr) {
    frame.addBarButton(G_IMG_DIR + "common/btn_browser", [this] { app.phone.system.openUrl(params.url); });
  }
  page_ = newBodyView<WebView>(frame);
  addNativeDisplay(*page_);
}

void WebPage::afterShow() {
  page_->setVisible(true);
  page_->request(params.url);
  // A page opened without an id is not counted as a view.
  if (params.id) app.RVN.hit(ElementType::weblink, params.id);
}

}  // namespace rovido::scenes
