// A stack of screens: one for each tab, and one for the start-up's login and nickname screens.
//
// A route is a struct that holds a screen's params and names its `path`; one that is not opened with the
// common transition also names its `tran`. The route table says which screen a route opens.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "base/json.h"
#include "platform/native_widgets.h"
#include "ui/scene_object.h"

namespace rovido {

// A route read from a JSON object of its params: by its own read(), or, without params, as it is.
template <class Route>
Route readRoute(const Json& params) {
  if constexpr (requires { Route::read(params); }) {
    return Route::read(params);
  } else {
    static_assert(std::is_empty_v<Route>, "a route with params reads them in a static read(const Json&)");
    return Route{};
  }
}

class RouteTable {
 public:
  // Builds the screen on a stack from the route that `params` points to.
  using Loader = std::function<SceneObject&(SceneStack& stack, void* params)>;

  template <class Route>
  void add(std::function<SceneObject&(SceneStack&, Route)> load);
  const std::map<std::string_view, Loader>& loaders() const { return loaders_; }

  // Opens the screen of the route at `path` on a stack, with the route read from its params as readRoute()
  // reads them. False when the path has no screen.
  bool open(SceneStack& stack, std::string_view path, const Json& params) const;

 private:
  using Opener = void (*)(SceneStack& stack, const Json& params);

  std::map<std::string_view, Loader> loaders_;
  std::map<std::string_view, Opener> openers_;
};

struct GoOptions {
  std::optional<Transition> tran;  // in place of the route's own
  Hold hold;  // kept until the screen's afterShow has run, or its opening has been cut short
  Action startCallBack;
  Callback<> endCallBack;
};

// Where stacks differ. Both kinds share the touch shield and report each opening as a screen view.
struct SceneStackOptions {
  // With one screen left, the back key returns to the first tab before it asks whether to end the app.
  bool backReturnsToFirstTab = true;
};

// The older kind of stack, which nothing in the app makes: with one screen left, the back key asks at once,
// whichever tab is selected.
inline constexpr SceneStackOptions olderSceneStack{.backReturnsToFirstTab = false};

class SceneStack final : public Group {
 public:
  enum class Occasion { show, hide, remove };

  explicit SceneStack(Group& parent, SceneStackOptions options = {}) : Group(parent), options_(options) {}

  // A route without a screen prints one line and changes nothing.
  template <class Route>
  void go(Route route, GoOptions options = {}) {
    if constexpr (requires { Route::tran; }) options.tran = options.tran.value_or(Route::tran);
    open(Route::path, &route, std::move(options));
  }
  // Closes the top screen the way it came; the last one asks whether to end the app.
  void backScene();
  // The back key's step: the top screen's newest action, else backScene, else the first tab (unless the
  // options say otherwise), else the end.
  void back();
  // These remove at once, without a motion.
  void removeScene(SceneObject& scene);
  void allRemoveScene();

  // For a route's loader.
  template <class Scene, class... Args>
  Scene& newScene(Args&&... args) {
    return add<Scene>(std::forward<Args>(args)...);
  }

  size_t size() const { return stack_.size(); }
  SceneObject* top() const { return stack_.empty() ? nullptr : stack_.back(); }
  // The top screen, or the one being uncovered while that closes.
  SceneObject* onView() const { return move_ && move_->closes ? move_->entering.get() : top(); }
  // The path of the screen last opened or uncovered, and the one before it.
  const std::string& getCurrentSceneName() const { return currentSceneName_; }
  std::string getPreviousSceneName() const { return previousSceneName_.empty() ? "nil" : previousSceneName_; }
  // The top screen's params; null when it was opened by another route.
  template <class Route>
  Route* getParam() const {
    auto* scene = dynamic_cast<SceneWith<Route>*>(top());
    return scene ? &scene->params : nullptr;
  }
  // Replaces only a param that the screen holds: one that is neither empty nor false.
  template <class Route, class Value>
  void setParam(Value Route::*key, std::type_identity_t<Value> value) {
    Route* params = getParam<Route>();
    if (!params) return;
    Value& held = params->*key;
    if constexpr (std::is_same_v<Value, bool> || requires { held.has_value(); }) {
      if (!held) return;
    }
    held = std::move(value);
  }
  Group& getSceneGroup() { return *this; }

  // These are the top screen's, and do nothing on an empty stack.
  BackKeyAction addBackKeyAction(Action action);
  void removeBackKeyAction();
  void addNativeDisplay(DisplayObject& widget);
  void removeNativeDisplay(DisplayObject& widget);
  std::vector<DisplayObject*> getNativeDisplay() const;
  bool allNativeDisplayShow() { return top() && top()->allNativeDisplayShow(); }
  bool allNativeDisplayHide() { return top() && top()->allNativeDisplayHide(); }
  PermitAlarm permitAlarm() const { return top() ? top()->permitAlarm : PermitAlarm{false, false}; }

  // Runs at the start of every show, hide or removal on this stack.
  void setEveryAction(Occasion occasion, Callback<> action) { everyAction_[occasion] = std::move(action); }
  void scenePrint() const;

 private:
  // The one transition that may run on a stack.
  struct Move {
    Weak<SceneObject> entering;
    Weak<SceneObject> leaving;
    bool closes = false;  // the leaving screen is removed at the end
    GoOptions options;
    Task motion;
    int number = 0;
  };

  void open(std::string_view path, void* params, GoOptions options);
  void show(Move move, const TransitionMotions& motions);
  void finishMove();
  void settleMove();
  void hide(SceneObject& scene);
  void discard(SceneObject& scene);
  void uncover(SceneObject& scene);
  void setCurrentSceneName(const std::string& path);
  void askToExit();

  const SceneStackOptions options_;
  std::vector<SceneObject*> stack_;  // bottom first
  std::optional<Move> move_;
  int movesBegun_ = 0;
  bool emptying_ = false;
  std::string currentSceneName_;
  std::string previousSceneName_;
  std::map<Occasion, Callback<>> everyAction_;
  AlertHandle exitAlert_;
};

template <class Route>
void RouteTable::add(std::function<SceneObject&(SceneStack&, Route)> load) {
  loaders_[Route::path] = [load = std::move(load)](SceneStack& stack, void* params) -> SceneObject& {
    return load(stack, std::move(*static_cast<Route*>(params)));
  };
  openers_[Route::path] = [](SceneStack& stack, const Json& params) { stack.go(readRoute<Route>(params)); };
}

}  // namespace rovido
