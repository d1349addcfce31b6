/*
 * Opens what a type and an id point to: it requests the item's details and passes along a handler
 * made for the matching route and the chosen stack. Web links go to the web view instead.
 */
#include "managers/scene_link.h"

#include "api/rovido_network.h"
#include "managers/enterprise.h"
#include "managers/opening.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/mypage.h"
#include "routes/order.h"
#include "routes/review.h"
#include "routes/stamp.h"
#include "ui/ui.h"

namespace rovido {

void SceneLink::moveScene(ElementType type, const Id& id, SceneStack* stack) {
  if (!stack) stack = ui_.currentScene;
  // Without a screen on the stack nothing is requested; the web link case relies on this when it
  // dereferences top().
  if (!stack || !stack->top()) return;

  switch (type) {
    case ElementType::featured: return RVN_.getFeaturedDetail(id, opening<routes::FeaturedDetail>(*stack));
    case ElementType::course: return RVN_.getCourseDetail(id, opening<routes::CourseDetail>(*stack));
    case ElementType::stamp: return RVN_.getStampDetail(id, {}, opening<routes::StampDetail>(*stack));
    case ElementType::content: return RVN_.getContentDetail(id, opening<routes::ContentDetail>(*stack));
    case ElementType::review: return RVN_.getReviewDetail(id, opening<routes::ReviewDetail>(*stack));
    case ElementType::user_home: return RVN_.getUserDetail(id, opening<routes::UserHome>(*stack));
    // Both order types make the same request and differ only in the route.
    case ElementType::order_sheet: return RVN_.getSaleDetail(id, opening<routes::OrderSheet>(*stack));
    case ElementType::order: return RVN_.getSaleDetail(id, opening<routes::Order>(*stack));
    case ElementType::weblink:
      return RVN_.getWebLinkDetail(
          id,
          {.owner = *stack->top(), .hold = ui_.LoadingLayer.hold(), .onOk = [this](const WeblinkInfo& link) {
             EP_.moveWebview({link.url, link.title});
           }});
    // Named instead of a default, so that compilers can warn when a new type is not handled.
    case ElementType::bundle:
    case ElementType::other: return;
  }
}

}  // namespace rovido
