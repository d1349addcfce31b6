/*
 * Turns an item's id into a visit to its screen. Most kinds go through `moveScene` with their
 * element type, while stamp runs and user homes send their own requests with a reply made by
 * `opening`, and links go straight to the web page.
 */
#include "components/open_item.h"

#include "components/services.h"
#include "managers/opening.h"
#include "managers/scene_link.h"
#include "routes/mypage.h"
#include "routes/pages.h"
#include "routes/stamp.h"

namespace rovido {

void openContent(Services& app, const Id& id, SceneStack* stack) {
  app.SL.moveScene(ElementType::content, id, stack);
}

void openCourse(Services& app, const Id& id, SceneStack* stack) {
  app.SL.moveScene(ElementType::course, id, stack);
}

void openFeatured(Services& app, const Id& id, SceneStack* stack) {
  app.SL.moveScene(ElementType::featured, id, stack);
}

void openStamp(Services& app, const Id& id, SceneStack* stack) {
  app.SL.moveScene(ElementType::stamp, id, stack);
}

void openStampRun(Services& app, const Id& stamp_id, const Id& history_id) {
  // Leaves before `currentScene` is dereferenced when there is no top screen.
  if (!app.topScreen()) return;
  app.RVN.getStampDetail(stamp_id, history_id, opening<routes::StampDetail>(*app.ui.currentScene));
}

void openReview(Services& app, const Id& id, SceneStack* stack) {
  app.SL.moveScene(ElementType::review, id, stack);
}

void openUserHome(Services& app, const Id& id) {
  if (!app.topScreen()) return;
  auto reply = opening<routes::UserHome>(*app.ui.currentScene);
  // Set before the reply is moved into the request, so that a failure shows its translated words.
  reply.onErr = [&app](const Failure& failure) { app.alerts.showText(failure.words(app.translate)); };
  app.RVN.getUserDetail(id, std::move(reply));
}

void openLink(Services& app, const WeblinkInfo& link) {
  // The view is counted without waiting for an answer.
  app.RVN.hit(ElementType::weblink, link.id);
  app.go(routes::Webview{.url = link.url, .title = link.title});
}

}  // namespace rovido
