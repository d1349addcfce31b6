#include "harness/invariants.h"

#include "api/review.h"
#include "components/filter_panel.h"
#include "components/older_filters.h"
#include "components/services.h"
#include "harness/headless_phone.h"
#include "managers/event_manager.h"
#include "managers/payment_road.h"
#include "managers/tracking_manager.h"
#include "routes/chat.h"
#include "ui/overlay.h"

namespace rovido::harness {
namespace {

constexpr int mostAlerts = 5000;  // every request that fails may bring its own

size_t sumOver(DisplayObject& object, const auto& count) {
  size_t sum = count(object);
  if (const Group* group = object.asGroup()) {
    for (const auto& child : group->children()) sum += sumOver(*child, count);
  }
  return sum;
}

bool isOpenOverlay(DisplayObject& object) {
  if (!object.asGroup()) return false;
  if (const auto* panel = dynamic_cast<const FilterPanel*>(&object)) return panel->state();
  if (const auto* panel = dynamic_cast<const OlderFilterPanel*>(&object)) return panel->state();
  const auto* overlay = dynamic_cast<const Overlay*>(&object);
  return overlay && overlay->isOpen();
}

std::vector<const SceneObject*> screensOf(const SceneStack& stack) {
  std::vector<const SceneObject*> screens;
  for (const auto& child : stack.children()) {
    if (const auto* scene = dynamic_cast<const SceneObject*>(child.get())) screens.push_back(scene);
  }
  return screens;
}

bool comeToRest(Driver& driver) {
  FakeWidgets& widgets = driver.phone().widgets;
  for (int alerts = 0; driver.settle() && alerts < mostAlerts; ++alerts) {
    if (driver.hasEnded() || !widgets.topAlert()) return true;
    widgets.answerAlert(static_cast<int>(widgets.topAlert()->options.buttons.size()) - 1);
  }
  return false;
}

std::string brokenOnStacks(const Driver& driver) {
  size_t backActions = 0;
  for (const SceneStack* stack : driver.ui().allStacks()) {
    if (screensOf(*stack).size() != stack->size()) return "a closed screen is still on the stage";
    for (const SceneObject* scene : screensOf(*stack)) {
      const std::string& path = scene->entry().fileName;
      if (scene != stack->top() && scene->isVisible()) return path + " shows under another screen";
      if (scene == stack->top() && (!scene->isVisible() || scene->position() != Point{})) {
        return path + " is on top, but not in its place";
      }
      backActions += scene->backActionCount();
    }
  }
  return backActions > 0 && backActions > openOverlays(driver) ? "a back-key action outlives its overlay"
                                                               : "";
}

// Native widgets lie above the canvas, so they must make way for an overlay, and come back after it.
std::string brokenOnNativeWidgets(const Driver& driver, const SceneObject& top) {
  Ui& ui = driver.ui();
  bool isCovered = driver.app().tracking.popup.isShowing();
  for (Group* layer : {&ui.ViewerLayer, &ui.AlertLayer, &ui.InputLayer, &ui.TutorialLayer}) {
    isCovered |= sumOver(*layer, isOpenOverlay) > 0;
  }
  for (const DisplayObject* widget : top.getNativeDisplay()) {
    if (widget->ancestor<Overlay>()) continue;
    if (isCovered && widget->isShown()) return "a native widget lies over an overlay";
    // Hidden itself, as overlays hide them; a field whose own box is closed is hidden by that box.
    if (!widget->isVisible() && openOverlays(driver) == 0) return "a native widget stays hidden";
  }
  return {};
}

bool hasRoom(const Driver& driver) {
  for (const SceneStack* stack : driver.ui().allStacks()) {
    for (const SceneObject* scene : screensOf(*stack)) {
      const std::string& path = scene->entry().fileName;
      if (path == routes::Livechat::path || path == routes::LivechatOld::path) return true;
    }
  }
  return false;
}

// The photos of an upload's body, as the base64 text that carries each.
std::vector<std::string_view> photosIn(std::string_view body) {
  constexpr std::string_view start = "Content-Type: image/jpeg\r\n\r\n", end = "\r\n\r\n";
  std::vector<std::string_view> photos;
  for (size_t at = body.find(start); at != std::string_view::npos; at = body.find(start, at)) {
    at += start.size();
    const size_t stop = std::min(body.find(end, at), body.size());
    photos.push_back(body.substr(at, stop - at));
    at = stop;
  }
  return photos;
}

}  // namespace

RoadWatch::RoadWatch(Driver& driver) : driver_(driver), before_(driver.network().tamper) {
  driver.network().tamper = [this](const LoggedRequest& request, RequestEvent& answer) {
    const Millis delay = before_ ? before_(request, answer) : 0ms;
    hear(request, answer);
    return delay;
  };
}

RoadWatch::~RoadWatch() { driver_.network().tamper = std::move(before_); }

void RoadWatch::hear(const LoggedRequest& request, const RequestEvent& answer) {
  if (request.name != "uploadReview" && request.name != "modifyReview") return;
  if (!UploadOutcome::readReview(answer).ok) return;
  const std::vector<std::string_view> photos = photosIn(request.request.body);
  for (const std::string_view photo : photos) {
    if (sentPhotos_.contains(std::hash<std::string_view>{}(photo)) && sentTwice_.empty()) {
      sentTwice_ = "a draft photo is sent twice, the second time by " + request.name;
    }
  }
  for (const std::string_view photo : photos) sentPhotos_.insert(std::hash<std::string_view>{}(photo));
}

std::string RoadWatch::broken() const {
  if (!sentTwice_.empty()) return sentTwice_;
  if (driver_.hasEnded()) return {};
  const Services& app = driver_.app();
  if (app.paymentRoad.isBilling() && !app.paymentRoad.isListening()) {
    return "the billing flag outlives its road";
  }
  if (!app.paymentRoad.isBilling() && app.events.hasChildListener()) {
    return "a payment listener outlives its road";
  }
  if (driver_.phone().sockets.openConnections() > 0 && !hasRoom(driver_)) return "a socket outlives its room";
  return {};
}

std::string brokenAtRest(Driver& driver) {
  if (!comeToRest(driver)) return "the app does not come to rest";
  if (driver.hasEnded() || showsMaintenancePage(driver)) return {};

  const Ui& ui = driver.ui();
  if (ui.LoadingLayer.state() || !ui.LoadingLayer.children().empty()) return "the loading overlay is left";
  if (ui.pageMoveState()) return "pageMoveState is left";
  for (const Group* layer : {&ui.TouchRemoveLayer, &ui.TouchDefenceLayer, &ui.TempLayer}) {
    if (!layer->children().empty()) return "a touch shield is left";
  }
  if (!ui.IntroLayer.children().empty()) return "the splash is left";
  const SceneObject* top = driver.app().topScreen();
  if (!top || !top->isShown()) return "no screen is on view";
  if (top->entry().fileName != driver.topScreen()) return "the back key goes to a screen that is covered";
  const std::string broken = brokenOnStacks(driver);
  return broken.empty() ? brokenOnNativeWidgets(driver, *top) : broken;
}

size_t openOverlays(const Driver& driver) {
  return sumOver(driver.ui().root(), isOpenOverlay) + (driver.app().tracking.popup.isShowing() ? 1 : 0);
}

bool showsMaintenancePage(const Driver& driver) { return !driver.ui().ServerDownLayer.children().empty(); }

size_t objectsOutsideScreens(const Driver& driver) {
  const Ui& ui = driver.ui();
  size_t onStacks = 0;
  for (SceneStack* stack : ui.allStacks()) onStacks += sumOver(*stack, [](DisplayObject&) { return 1U; });
  return ui.objectCount() - onStacks;
}

}  // namespace rovido::harness
