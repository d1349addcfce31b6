#include "harness/invariants.h"

#include "components/filter_panel.h"
#include "components/services.h"
#include "harness/headless_phone.h"
#include "managers/tracking_manager.h"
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

}  // namespace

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
