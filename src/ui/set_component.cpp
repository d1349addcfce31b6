/*
 * Turns colour channels into paints, and builds and drives a group that shows one of its objects
 * at a time. newStatusIndicator checks the names and fills the name table; state() looks a name up
 * there and either calls its function or swaps the visible object.
 */
#include "ui/set_component.h"

#include <set>
#include <stdexcept>

namespace rovido {
namespace {

// A channel not given stays empty and does not become zero. With a divisor of 255, 51 becomes 0.2.
Paint scaled(const Channels& channels, double divisor) {
  const auto share = [divisor](std::optional<double> channel) {
    return channel ? std::optional(*channel / divisor) : std::nullopt;
  };
  return {{share(channels.r), share(channels.g), share(channels.b), share(channels.a)}};
}

}  // namespace

Paint paint(const Channels& channels) { return scaled(channels, 255); }
Paint paintf(const Channels& channels) { return scaled(channels, 1); }

StatusIndicator& newStatusIndicator(Group& parent, std::vector<StatusEntry> entries) {
  std::set<std::string> names;
  // Names get a pass of their own, because a throw in the second loop would leave some objects
  // already moved. The name true clashes with "_true_".
  for (const StatusEntry& entry : entries) {
    if (!names.insert(entry.name.text).second) throw std::invalid_argument("This index is exist data.");
  }
  auto& indicator = parent.add<StatusIndicator>();
  for (StatusEntry& entry : entries) {
    if (auto* object = std::get_if<DisplayObject*>(&entry.data)) {
      (*object)->moveTo(indicator);
      (*object)->setVisible(!indicator.active_);
      // Only the first object finds active_ empty; function entries ahead of it do not count.
      if (!indicator.active_) indicator.active_ = **object;
      indicator.state_.emplace(entry.name.text, Weak(**object));
    } else {
      indicator.state_.emplace(entry.name.text, std::get<StatusFunction>(std::move(entry.data)));
    }
  }
  return indicator;
}

void StatusIndicator::state(const StatusName& name) {
  const auto found = state_.find(name.text);
  if (found == state_.end()) return;
  if (const auto* function = std::get_if<StatusFunction>(&found->second)) {
    // A copy, so that the function may be called with an indicator that it empties.
    const StatusFunction call = *function;
    call(active_.get(), reverted_);
    return;
  }
  DisplayObject* next = std::get<Weak<DisplayObject>>(found->second).get();
  // An object that is gone changes nothing: the one on show stays, and the revert stays pending.
  if (!next) return;
  // Emptied before it is called, so a revert runs once.
  if (const Action revert = std::exchange(reverted_, {})) revert();
  if (active_) active_->setVisible(false);
  next->setVisible(true);
  active_ = *next;
}

}  // namespace rovido
