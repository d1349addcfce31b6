// Who is still there: owners, weak references, and callbacks that die with their owner.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace rovido {

using Action = std::function<void()>;

// Runs a callback if there is one. It runs a copy, so the callback may replace itself.
template <class... Params, class... Args>
void run(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Something that deferred work can belong to.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  bool alive() const { return !ended_; }

 protected:
  ~Owner() = default;

  // Ends the lifetime ahead of the destructor.
  void endLifetime() {
    ended_ = true;
    token_.reset();
  }

 private:
  friend class Lifetime;

  mutable std::shared_ptr<char> token_;  // made when the first Lifetime asks for it
  bool ended_ = false;
};

// Tells whether an owner is still there. It has no default, so a struct that holds one cannot be filled in
// without naming an owner.
class Lifetime {
 public:
  Lifetime(const Owner& owner) {
    if (!owner.token_ && owner.alive()) owner.token_ = std::make_shared<char>();
    token_ = owner.token_;
  }
  static Lifetime ended() { return Lifetime(); }

  bool alive() const { return !token_.expired(); }

 private:
  explicit Lifetime() = default;

  std::weak_ptr<char> token_;
};

// An owner for work that must be dropped before its object goes: renew() drops all that it owned so far.
class Scope {
 public:
  void renew() { current_ = std::make_unique<Period>(); }
  operator Lifetime() const { return *current_; }

 private:
  struct Period final : Owner {};
  std::unique_ptr<Period> current_ = std::make_unique<Period>();
};

// A pointer that turns null when its object's lifetime ends.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T& object) : object_(&object), lifetime_(object) {}

  T* get() const { return lifetime_.alive() ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  T* object_ = nullptr;
  Lifetime lifetime_ = Lifetime::ended();
};

// A function kept by someone other than its owner. Calling it does nothing once the owner is gone.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(Lifetime owner, std::function<void(Args...)> function)
      : owner_(std::move(owner)), function_(std::move(function)) {}

  explicit operator bool() const { return owner_.alive() && function_; }
  void operator()(Args... args) const {
    if (owner_.alive()) run(function_, args...);
  }

 private:
  Lifetime owner_ = Lifetime::ended();
  std::function<void(Args...)> function_;
};

// The second half of a pair of calls. It happens exactly once: on release(), when the handle is assigned
// over, or when the handle dies.
template <class Tag>
class [[nodiscard]] Handle {
 public:
  Handle() = default;
  Handle(Lifetime issuer, Action giveBack) : giveBack_(std::move(issuer), std::move(giveBack)) {}
  Handle(Handle&& other) noexcept : giveBack_(std::exchange(other.giveBack_, {})) {}
  Handle& operator=(Handle&& other) noexcept {
    std::exchange(giveBack_, std::exchange(other.giveBack_, {}))();
    return *this;
  }
  ~Handle() { release(); }

  void release() { std::exchange(giveBack_, {})(); }
  explicit operator bool() const { return static_cast<bool>(giveBack_); }

 private:
  Callback<> giveBack_;
};

// One show of the loading overlay.
using Hold = Handle<struct HoldTag>;

}  // namespace rovido
