/*
 * Counts the view, leaves the stack and only then passes the link on.
 */
#include "scenes/pages/weblink_detail.h"

#include "managers/enterprise.h"

namespace rovido::scenes {

void WeblinkDetail::afterShow() {
  app.RVN.hit(ElementType::weblink, params.info.id);
  stack().removeScene(*this);
  app.EP.moveWebview({params.info.url, params.info.title});
}

}  // namespace rovido::scenes
