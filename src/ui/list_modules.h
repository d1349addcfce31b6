// A list object, a full-screen viewer overlay built on it, and a console that keeps what it is given.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "engine/shapes.h"

namespace rovido {

// Elements in the order they were added. Inserting and removing are not offered: both do nothing.
template <class T>
class List {
 public:
  void add(T value) { elements_.push_back(std::move(value)); }
  List clone() const { return *this; }
  void insert(size_t /*index*/, const T& /*value*/) {}
  void remove(size_t /*index*/) {}

  const std::vector<T>& elements() const { return elements_; }
  size_t size() const { return elements_.size(); }
  const T& operator[](size_t index) const { return elements_[index]; }

 private:
  std::vector<T> elements_;
};

// What shows and hides the overlay in place of making it visible at once.
struct Animator {
  std::function<Task(Group& overlay)> run;
  std::function<void(Task& animation)> cancel;
};

// Items to show, and the name of the layout that arranges them.
struct ViewerData {
  std::string type;
  std::vector<DisplayObject*> items;
};

// One overlay over the whole screen, hidden, on a black background that swallows touches. It is built when it
// is first used, on top of the stage, and goes with the viewer.
class Viewer {
 public:
  explicit Viewer(Stage& stage) : stage_(stage) {}
  ~Viewer();
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  Group& overlay();
  Rectangle& background();
  const List<Weak<DisplayObject>>& list() { return overlay(), list_; }

  // The layouts by type name; empty until the owner fills it.
  std::map<std::string, std::function<void(Group& items)>> view_type;

  // The items move into a new group of the overlay, all but the first hidden, and the layout of their type
  // arranges them. A type without a layout throws std::invalid_argument("Does not exist view_type."), after
  // the items have moved.
  void setData(const ViewerData& data);
  void attach(Group& parent);
  // With an animator and no animation pending, the animator runs and its animation is pending; otherwise
  // the overlay shows at once.
  void show(const std::optional<Animator>& animator = {});
  // With an animator, a pending animation is cancelled and the animator's new one is pending.
  void hide(const std::optional<Animator>& animator = {});
  // The overlay has come to rest: no animation is pending any more.
  void idle() { pending_.reset(); }
  bool hasPendingAnimation() const { return pending_.has_value(); }

 private:
  Stage& stage_;
  Weak<Group> overlay_;
  Weak<Rectangle> background_;
  List<Weak<DisplayObject>> list_;
  std::optional<Task> pending_;
};

// Keeps the tables bound to it and the values given to it, and shows nothing.
class Console {
 public:
  // Throws std::invalid_argument with an empty message for anything but an object or a list.
  void bind(const Json& table);
  void output(Json value) { outputs_.push_back(std::move(value)); }
  template <class Value>
  void show(const Value& /*value*/) {}

  const std::vector<Json>& bound() const { return bound_; }
  const std::vector<Json>& outputs() const { return outputs_; }

 private:
  std::vector<Json> bound_;
  std::vector<Json> outputs_;
};

}  // namespace rovido
