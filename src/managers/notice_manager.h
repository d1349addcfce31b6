// What the check-in popup and the proximity banner share: a queue of records, and one group in the toast
// layer that slides in with a record and out again.
#pragma once

#include "base/pending_queue.h"
#include "ui/native_cover.h"
#include "ui/ui.h"

namespace rovido {

// The group and its motions.
class SlidingNotice : public Owner {
 public:
  // Nothing shows until both have been called.
  void create();
  void active() { active_ = true; }
  void deactive();

  bool isActive() const { return active_; }
  bool isAnimateShowing() const { return state_ == State::showing; }
  bool isAnimateHiding() const { return state_ == State::hiding; }
  bool isShowing() const { return state_ != State::hidden; }

  // Both drop the record on screen.
  void hide(Callback<> then = {});
  void forceHide();

  Weak<Group> group;

 protected:
  // `hiddenY` is where the group waits, just off the screen. While it shows, it hides the native widgets of
  // the screens that `covers` names, as overlays do.
  SlidingNotice(Ui& ui, double hiddenY, NativeCover::Screens covers = {})
      : ui_(ui), hiddenY_(hiddenY), covers_(std::move(covers)) {}
  ~SlidingNotice() = default;

  void slideIn(Action onArrival);
  bool coversNativeWidgets() const { return nativeCover_.coversAny(); }
  // Makes way for a screen that forbids it. The record shows again later, unless it was leaving anyway.
  void withdraw();

  virtual void putRecordBack() = 0;
  virtual void forgetRecord() = 0;

  Ui& ui_;
  BackKeyAction backKeyAction_;
  Scope onScreen_;  // owns what must stop when the notice starts to leave

 private:
  enum class State { hidden, showing, shown, hiding };

  void interrupt();

  const double hiddenY_;
  const NativeCover::Screens covers_;
  NativeCover nativeCover_;
  bool active_ = false;
  State state_ = State::hidden;
  Task slide_;
};

template <class Record>
class NoticeManager : public SlidingNotice {
 public:
  // Queues a record; the first one brings the manager to life.
  void announce(Record record) {
    if (!group) {
      create();
      active();
    }
    queue.put(std::move(record));
  }
  // Drops what waits and what shows.
  void clear() {
    queue.empty();
    forceHide();
  }

  PendingQueue<Record> queue;

 protected:
  using SlidingNotice::SlidingNotice;
  ~NoticeManager() = default;

  // Makes the front record the one on screen; null when it is not the time for that.
  const Record* takeRecord() {
    if (!group || !isActive() || isShowing()) return nullptr;
    record_ = queue.get();
    return record_ ? &*record_ : nullptr;
  }

 private:
  void putRecordBack() override { queue.pending(std::exchange(record_, {})); }
  void forgetRecord() override { record_.reset(); }

  std::optional<Record> record_;
};

}  // namespace rovido
