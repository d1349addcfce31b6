// Kinds of tagged values, and the status indicator: a group that shows one of its entries by name.
//
// What a kind tag guards against elsewhere is a type here: a read-only table is a const value, a tagged value
// takes no new keys, and a display-object or group tag takes nothing else.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display_object.h"

namespace rovido {

enum class ListType { BUILT_IN = 0, PAINT = 1, DISPLAY_OBJ = 2, GROUP_OBJ = 3, TAG = 4 };

// Red, green, blue and alpha; a channel not given stays empty.
struct Paint {
  std::array<std::optional<double>, 4> color;
};
struct Channels {
  std::optional<double> r, g, b, a;
};
// Each channel from 0 to 255.
Paint paint(const Channels& channels);
// Each channel from 0 to 1.
Paint paintf(const Channels& channels);

struct DisplayOBJ {
  DisplayObject& object;
};
struct GroupOBJ {
  Group& group;
};
inline DisplayOBJ displayOBJ(DisplayObject& object) { return {object}; }
inline GroupOBJ groupOBJ(Group& group) { return {group}; }

template <class Data>
struct Tag {
  std::string name;
  Data data;
};
template <class Data>
Tag<Data> tag(std::string name, Data data) {
  return {std::move(name), std::move(data)};
}

template <class Value>
constexpr ListType check(const Value& /*value*/) {
  return ListType::BUILT_IN;
}
constexpr ListType check(const Paint& /*value*/) { return ListType::PAINT; }
constexpr ListType check(const DisplayOBJ& /*value*/) { return ListType::DISPLAY_OBJ; }
constexpr ListType check(const GroupOBJ& /*value*/) { return ListType::GROUP_OBJ; }
template <class Data>
constexpr ListType check(const Tag<Data>& /*value*/) {
  return ListType::TAG;
}

// An entry's name; true and false stand for the names "_true_" and "_false_".
struct StatusName {
  StatusName(std::string name) : text(std::move(name)) {}
  StatusName(const char* name) : text(name) {}
  StatusName(bool name) : text(name ? "_true_" : "_false_") {}

  std::string text;
};

// Called with the object on show, if any, and the pending revert, which it may set: the next switch to an
// object runs it first.
using StatusFunction = std::function<void(DisplayObject* active, Action& reverted)>;

struct StatusEntry {
  StatusEntry(StatusName name, DisplayObject& object) : name(std::move(name)), data(&object) {}
  StatusEntry(StatusName name, StatusFunction function) : name(std::move(name)), data(std::move(function)) {}

  StatusName name;
  std::variant<DisplayObject*, StatusFunction> data;
};

class StatusIndicator final : public Group {
 public:
  using Datum = std::variant<Weak<DisplayObject>, StatusFunction>;

  explicit StatusIndicator(Group& parent) : Group(parent) {}

  // Shows the entry's object in place of the one on show, or calls the entry's function. An unknown name
  // changes nothing.
  void state(const StatusName& name);

  const std::map<std::string, Datum>& entries() const { return state_; }
  DisplayObject* active() const { return active_.get(); }
  bool hasPendingRevert() const { return static_cast<bool>(reverted_); }

 private:
  friend StatusIndicator& newStatusIndicator(Group& parent, std::vector<StatusEntry> entries);

  std::map<std::string, Datum> state_;
  Weak<DisplayObject> active_;
  Action reverted_;
};

// The entries' objects move into the indicator; the first shows and the others hide. A name given twice
// throws std::invalid_argument("This index is exist data.") before anything has moved.
StatusIndicator& newStatusIndicator(Group& parent, std::vector<StatusEntry> entries);

}  // namespace rovido
