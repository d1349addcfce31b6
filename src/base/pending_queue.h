// A first-in, first-out queue that also takes an item back at its front.
#pragma once

#include <deque>
#include <optional>

namespace rovido {

template <class Item>
class PendingQueue {
 public:
  size_t length() const { return items_.size(); }
  void put(Item item) { items_.push_back(std::move(item)); }
  // Takes the front item out.
  std::optional<Item> get() {
    if (items_.empty()) return std::nullopt;
    std::optional<Item> front = std::move(items_.front());
    items_.pop_front();
    return front;
  }
  // Drops every item.
  void empty() { items_.clear(); }

  // Makes an item the next to be taken.
  void pending(std::optional<Item> item) {
    if (item) items_.push_front(std::move(*item));
  }
  // The front is position 1; null past either end.
  const Item* index(size_t position) const {
    return position >= 1 && position <= items_.size() ? &items_[position - 1] : nullptr;
  }

 private:
  std::deque<Item> items_;
};

}  // namespace rovido
