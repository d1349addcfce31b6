// The bookmark that saves an item for the user. It flips at a tap, and the server's answer has the last word;
// a guest gets the guest gate instead.
#pragma once

#include "base/id.h"
#include "ui/check_box.h"

namespace rovido {

struct Services;

// `etc` is a guest-house listing.
enum class SaveKind { content, course, featured, stamp, etc };

// Its origin is its centre.
class SaveToggle final : public Group {
 public:
  SaveToggle(Group& parent, Services& app, SaveKind kind, Id id);

  // For every show of the screen: asks whether the item is saved. The answer ticks, and never unticks.
  void refresh();
  bool state() const { return box_.state(); }

 private:
  void onToggled(bool wanted);

  Services& app_;
  SaveKind kind_;
  Id id_;
  CheckBox& box_;
};

inline SaveToggle& newSaveToggle(Group& parent, Services& app, SaveKind kind, const Id& id) {
  return parent.add<SaveToggle>(app, kind, id);
}

}  // namespace rovido
