// Routes the phone's system events and its back key.
#pragma once

#include <cstdint>

#include "base/lifetime.h"
#include "platform/system.h"

namespace rovido {

class Analytics;
class Ui;
class UnconfirmManager;

class EventManager {
 public:
  EventManager(Ui& ui, Analytics& analytics, UnconfirmManager& unconfirm)
      : ui_(ui), analytics_(analytics), unconfirm_(unconfirm) {}

  void systemEventHandler(const SystemEvent& event);
  // True when the phone must not act on the key.
  bool keyEventHandler(const KeyEvent& event);

  // Names a listener that was put into the slot.
  enum class ChildListener : uint64_t {};

  // The one listener that hears every system event, until another takes its place or its owner is gone.
  ChildListener addChildEventListener(Callback<const SystemEvent&> listener);
  // Empties the slot while it holds that listener; one that has taken its place stays.
  void removeChildEventListener(ChildListener listener);
  // Whether the slot holds a listener whose owner is alive; that one, when named.
  bool hasChildListener() const { return static_cast<bool>(childListener_); }
  bool holds(ChildListener listener) const { return listener == childId_ && hasChildListener(); }

 private:
  Ui& ui_;
  Analytics& analytics_;
  UnconfirmManager& unconfirm_;
  Callback<const SystemEvent&> childListener_;
  ChildListener childId_{};
};

}  // namespace rovido
