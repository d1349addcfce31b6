// A screen: a group on a scene stack, with the hooks that the stack calls.
//
// Opening:  create, beganShow, (below: preHide), the motion, afterShow, (below: beganHide, afterHide).
// Closing:  (below: beganShow), preHide, the motion, (below: afterShow), beganHide, afterHide, beganRemove.
//
// Whatever a screen builds, and every timer, request and listener that it owns, ends with it; few screens
// need beganRemove.
#pragma once

#include <string>
#include <vector>

#include "engine/display_object.h"
#include "ui/transition.h"

namespace rovido {

class SceneStack;
class ScrollView;

// Removes its action, from the screen that it was added to.
using BackKeyAction = Handle<struct BackKeyTag>;

// Whether the check-in popup and the proximity banner may show over a screen.
struct PermitAlarm {
  bool pop = true;
  bool push = true;
};

// What a screen does with the tab bar whenever it shows.
enum class TabBarMode { disabled, enabled, untouched };

// What the stack knows of an open screen.
struct StackEntry {
  enum class State { ready, inactive, active };

  std::string fileName;  // the route's path
  std::string name;      // unique among the open screens
  State state = State::ready;
  Transition transAnim = Transition::common;
};

class SceneObject : public Group {
 public:
  explicit SceneObject(Group& stack);

  SceneStack& stack() const { return stack_; }
  const StackEntry& entry() const { return entry_; }
  // True until the first afterShow has returned.
  bool isFirstShow() const { return firstShow_; }
  // For afterShow: runs the action only on the first show, when the delay has passed. A screen that shows one
  // fetched record builds it so, once its opening motion has ended.
  void onFirstShow(Action action, Millis delay = Millis{0});

  // The back key runs the newest action, once, instead of closing the screen.
  BackKeyAction addBackKeyAction(Action action);
  void removeBackKeyAction();
  size_t backActionCount() const { return backActions_.size(); }

  // Native widgets lie above the canvas, so they are hidden for popups that must cover them.
  void addNativeDisplay(DisplayObject& widget);
  void removeNativeDisplay(DisplayObject& widget);
  std::vector<DisplayObject*> getNativeDisplay() const;
  // Both tell whether the screen has any.
  bool allNativeDisplayShow() { return setNativeDisplayVisible(true); }
  bool allNativeDisplayHide() { return setNativeDisplayVisible(false); }

  // Changes the tab bar until this screen shows again. A screen that is not the one on view cannot.
  void setTabBar(TabBarMode mode);

  PermitAlarm permitAlarm;
  TabBarMode tabBar = TabBarMode::disabled;
  // The list whose flicks hide and show the tab bar while this screen is on view. The tabs' roots publish
  // theirs here: scroll_home, scroll_course, scroll_stamp, scroll_travel_goods and scroll_mypage.
  Weak<ScrollView> tabBarList;
  bool isInstance = false;

 private:
  friend class SceneStack;

  virtual void create() = 0;
  virtual void beganShow() {}
  virtual void afterShow() {}
  virtual void preHide() {}
  virtual void beganHide() {}
  virtual void afterHide() {}
  virtual void beganRemove() {}

  bool runBackKeyAction();
  bool setNativeDisplayVisible(bool visible);

  SceneStack& stack_;
  StackEntry entry_;
  bool firstShow_ = true;
  std::vector<std::pair<int, Action>> backActions_;  // each with its number
  int lastBackActionNumber_ = 0;
  std::vector<Weak<DisplayObject>> nativeDisplayList_;
  Task firstShowTask_;
};

// A screen with the route it was opened by.
template <class Route>
class SceneWith : public SceneObject {
 public:
  SceneWith(Group& stack, Route route) : SceneObject(stack), params(std::move(route)) {}

  Route params;
};

}  // namespace rovido
