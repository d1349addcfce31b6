/*
 * Keeps what a screen holds for its stack and for popups: its back-key actions, newest last, its
 * native widgets, and the task that delays work on the first show.
 */
#include "ui/scene_object.h"

#include "ui/tab_bar.h"
#include "ui/ui.h"

namespace rovido {

// A screen can be built only on a SceneStack: the cast to a reference throws for any other group.
SceneObject::SceneObject(Group& stack) : Group(stack), stack_(dynamic_cast<SceneStack&>(stack)) {
  setVisible(false);
}

BackKeyAction SceneObject::addBackKeyAction(Action action) {
  const int number = ++lastBackActionNumber_;
  backActions_.emplace_back(number, std::move(action));
  // The handle finds its action by number, since positions shift when other actions go. If the
  // action has already run, nothing matches.
  return {*this, [this, number] {
            std::erase_if(backActions_, [&](const auto& added) { return added.first == number; });
          }};
}

void SceneObject::removeBackKeyAction() {
  if (!backActions_.empty()) backActions_.pop_back();
}

bool SceneObject::runBackKeyAction() {
  if (backActions_.empty()) return false;
  // The action leaves the list before it runs, so it runs once and may itself add or remove
  // actions.
  const Action action = std::move(backActions_.back().second);
  backActions_.pop_back();
  action();
  return true;
}

void SceneObject::setTabBar(TabBarMode mode) {
  const Ui& ui = Ui::of(*this);
  if (!ui.MENU || ui.currentScene != &stack_ || stack_.onView() != this) return;
  ui.MENU->targetScroll(tabBarList);
  if (mode == TabBarMode::enabled) ui.MENU->enable();
  if (mode == TabBarMode::disabled) ui.MENU->disable();
}

void SceneObject::addNativeDisplay(DisplayObject& widget) {
  // Removing it first keeps a widget from being listed twice, and also sweeps out entries whose
  // widgets are gone.
  removeNativeDisplay(widget);
  nativeDisplayList_.emplace_back(widget);
}

void SceneObject::removeNativeDisplay(DisplayObject& widget) {
  std::erase_if(nativeDisplayList_, [&](const auto& listed) { return !listed || listed.get() == &widget; });
}

std::vector<DisplayObject*> SceneObject::getNativeDisplay() const {
  std::vector<DisplayObject*> widgets;
  for (const auto& widget : nativeDisplayList_) {
    if (widget) widgets.push_back(widget.get());
  }
  return widgets;
}

bool SceneObject::setNativeDisplayVisible(bool visible) {
  const auto widgets = getNativeDisplay();
  for (DisplayObject* widget : widgets) widget->setVisible(visible);
  return !widgets.empty();
}

void SceneObject::onFirstShow(Action action, Millis delay) {
  // The stack clears this flag only after the first afterShow() has returned, so a call from there
  // still counts as the first show.
  if (!firstShow_) return;
  if (delay <= Millis{0}) return action();
  firstShowTask_ = after(delay, std::move(action));
}

}  // namespace rovido
