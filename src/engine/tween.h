// Tweens: motions of display objects that each can be paused, resumed and cancelled, and all of them
// together. A tween runs on its active time alone, so time spent paused never counts.
//
//   Tweens tweens(stage.scheduler);
//   const Weak<Tween> fade = tweens.to(box, {.alpha = 0, .transition = easing::inOutQuad, .time = 1s});
//   tweens.pause(fade);
//
// A tween holds its object weakly; when the object goes, the tween says so once and ends.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/display_object.h"
#include "engine/scheduler.h"

namespace rovido {

enum class TweenProperty {
  x,
  y,
  width,
  height,
  xScale,
  yScale,
  alpha,
  rotation,
  maskX,
  maskY,
  maskScaleX,
  maskScaleY,
  maskRotation
};

// How a tween reads and writes a property of an object of type T. There is none for a property that T does
// not have, and naming that property in a tween of a T does not compile.
template <class T, TweenProperty P>
struct TweenAccess {};

template <class T, TweenProperty P>
concept HasTweenProperty = requires(T& object) {
  { TweenAccess<T, P>::get(object) } -> std::convertible_to<double>;
  TweenAccess<T, P>::set(object, 0.0);
};

// Every display object has a position, an opacity and a turn.
// A tween moves and turns its object by the difference from its last step, so that what else moves the object
// meanwhile, another tween included, adds to it; the other properties are assigned. Untouched by others, the
// object takes each value itself, free of rounding.
template <class Access>
concept MovesByDifference = Access::movesByDifference;

template <std::derived_from<DisplayObject> T>
struct TweenAccess<T, TweenProperty::x> {
  static constexpr bool movesByDifference = true;
  static double get(const T& object) { return object.x(); }
  static void set(T& object, double value) { object.setX(value); }
};
template <std::derived_from<DisplayObject> T>
struct TweenAccess<T, TweenProperty::y> {
  static constexpr bool movesByDifference = true;
  static double get(const T& object) { return object.y(); }
  static void set(T& object, double value) { object.setY(value); }
};
template <std::derived_from<DisplayObject> T>
struct TweenAccess<T, TweenProperty::alpha> {
  static double get(const T& object) { return object.alpha(); }
  static void set(T& object, double value) { object.setAlpha(value); }
};
template <std::derived_from<DisplayObject> T>
struct TweenAccess<T, TweenProperty::rotation> {
  static constexpr bool movesByDifference = true;
  static double get(const T& object) { return object.rotation(); }
  static void set(T& object, double value) { object.setRotation(value); }
};

// Only what is given a size has a width and a height: rectangles, pictures and containers.
template <class T>
concept Sized = requires(T& object) {
  { object.size() } -> std::same_as<Size>;
  object.setSize(Size{});
};
template <Sized T>
struct TweenAccess<T, TweenProperty::width> {
  static double get(const T& object) { return object.size().width; }
  static void set(T& object, double value) { object.setSize({value, object.size().height}); }
};
template <Sized T>
struct TweenAccess<T, TweenProperty::height> {
  static double get(const T& object) { return object.size().height; }
  static void set(T& object, double value) { object.setSize({object.size().width, value}); }
};

// The scales of each axis and the place, scale and turn of a mask belong to an object that has them apart.
template <class T>
concept ScalesByAxis = requires(T& object) {
  { object.xScale() } -> std::convertible_to<double>;
  { object.yScale() } -> std::convertible_to<double>;
  object.setXScale(1.0);
  object.setYScale(1.0);
};
template <ScalesByAxis T>
struct TweenAccess<T, TweenProperty::xScale> {
  static double get(const T& object) { return object.xScale(); }
  static void set(T& object, double value) { object.setXScale(value); }
};
template <ScalesByAxis T>
struct TweenAccess<T, TweenProperty::yScale> {
  static double get(const T& object) { return object.yScale(); }
  static void set(T& object, double value) { object.setYScale(value); }
};

template <class T>
concept MovesItsMask = requires(T& object) {
  { object.maskX() } -> std::convertible_to<double>;
  { object.maskY() } -> std::convertible_to<double>;
  { object.maskScaleX() } -> std::convertible_to<double>;
  { object.maskScaleY() } -> std::convertible_to<double>;
  { object.maskRotation() } -> std::convertible_to<double>;
  object.setMaskX(0.0);
  object.setMaskY(0.0);
  object.setMaskScaleX(1.0);
  object.setMaskScaleY(1.0);
  object.setMaskRotation(0.0);
};
template <MovesItsMask T>
struct TweenAccess<T, TweenProperty::maskX> {
  static double get(const T& object) { return object.maskX(); }
  static void set(T& object, double value) { object.setMaskX(value); }
};
template <MovesItsMask T>
struct TweenAccess<T, TweenProperty::maskY> {
  static double get(const T& object) { return object.maskY(); }
  static void set(T& object, double value) { object.setMaskY(value); }
};
template <MovesItsMask T>
struct TweenAccess<T, TweenProperty::maskScaleX> {
  static double get(const T& object) { return object.maskScaleX(); }
  static void set(T& object, double value) { object.setMaskScaleX(value); }
};
template <MovesItsMask T>
struct TweenAccess<T, TweenProperty::maskScaleY> {
  static double get(const T& object) { return object.maskScaleY(); }
  static void set(T& object, double value) { object.setMaskScaleY(value); }
};
template <MovesItsMask T>
struct TweenAccess<T, TweenProperty::maskRotation> {
  static double get(const T& object) { return object.maskRotation(); }
  static void set(T& object, double value) { object.setMaskRotation(value); }
};

// Stands for a property that the object lacks: nothing can be given to it.
struct NoSuchProperty {
  NoSuchProperty() = default;
  template <class Value>
  NoSuchProperty(Value) = delete;
};

template <class T, TweenProperty P>
using TweenValue = std::conditional_t<HasTweenProperty<T, P>, std::optional<double>, NoSuchProperty>;

template <class T>
struct TweenFrac {
  double fraction = 1;  // of the time
  Callback<T&> listener;
};

// What a tween of a T animates, and how. A property that is not named stays as it is.
template <class T>
struct TweenParams {
  TweenValue<T, TweenProperty::x> x;
  TweenValue<T, TweenProperty::y> y;
  TweenValue<T, TweenProperty::width> width;
  TweenValue<T, TweenProperty::height> height;
  TweenValue<T, TweenProperty::xScale> xScale;
  TweenValue<T, TweenProperty::yScale> yScale;
  TweenValue<T, TweenProperty::alpha> alpha;
  TweenValue<T, TweenProperty::rotation> rotation;
  TweenValue<T, TweenProperty::maskX> maskX;
  TweenValue<T, TweenProperty::maskY> maskY;
  TweenValue<T, TweenProperty::maskScaleX> maskScaleX;
  TweenValue<T, TweenProperty::maskScaleY> maskScaleY;
  TweenValue<T, TweenProperty::maskRotation> maskRotation;
  bool delta = false;  // the values are offsets from where the object stands
  Easing transition = easing::linear;
  Millis time = 500ms;
  Millis delay = 0ms;    // active time before anything moves
  Callback<T&> onStart;  // at the first active frame
  Callback<T&> onComplete;
  std::optional<TweenFrac<T>> onFrac;  // once, when that share of the time has passed
};

class Tween final : public Owner {
 public:
  ~Tween() { endLifetime(); }

  bool isActive() const { return isActive_; }
  // Active time, scaled.
  double timePassed() const { return timePassed_; }

  // Active time counts so many times over.
  double timeScale = 1;

 private:
  friend class Tweens;

  struct Track {
    double start, end, change;
    std::function<void(double)> set;
  };

  std::vector<Track> tracks_;
  std::function<bool()> objectThere_;
  Easing transition_ = easing::linear;
  double time_ = 0;
  double delay_ = 0;
  Action onStart_, onComplete_;
  std::optional<std::pair<double, Action>> onFrac_;
  double timePassed_ = 0;
  bool isActive_ = true;
  bool started_ = false;
  Task frame_;
};

class Tweens final {
 public:
  explicit Tweens(Scheduler& scheduler) : scheduler_(scheduler) {}
  ~Tweens() { cancelAll(); }
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // From where the object stands to the values given, or by them with `delta`.
  template <class T>
  Weak<Tween> to(T& object, std::type_identity_t<TweenParams<T>> params);
  // From the values given, where the object is put at once, back to where it stands; with `delta`, from so
  // far off.
  template <class T>
  Weak<Tween> from(T& object, std::type_identity_t<TweenParams<T>> params);

  // These do nothing with a tween that has ended.
  void pause(const Weak<Tween>& tween);
  void resume(const Weak<Tween>& tween);
  void cancel(const Weak<Tween>& tween);
  // Newest first.
  void pauseAll();
  void resumeAll();
  void cancelAll();

  // The tweens that have not ended.
  size_t size() const { return list_.size(); }

 private:
  // Calls `visit(value, access)` for each property of the params that T has, with its value and its
  // TweenAccess.
  template <class T, class Visit>
  static void forEachProperty(TweenParams<T>& params, Visit&& visit);
  template <TweenProperty P, class T, class Visit>
  static void visitProperty(TweenValue<T, P>& value, Visit& visit) {
    if constexpr (HasTweenProperty<T, P>) visit(value, TweenAccess<T, P>{});
  }

  Weak<Tween> start(std::shared_ptr<Tween> tween);
  // One frame of a tween; false once it has ended.
  bool step(Tween& tween, Millis since);
  void end(Tween& tween);

  Scheduler& scheduler_;
  std::vector<std::shared_ptr<Tween>> list_;  // in the order of their making
};

template <class T, class Visit>
void Tweens::forEachProperty(TweenParams<T>& params, Visit&& visit) {
  using enum TweenProperty;
  visitProperty<x, T>(params.x, visit);
  visitProperty<y, T>(params.y, visit);
  visitProperty<width, T>(params.width, visit);
  visitProperty<height, T>(params.height, visit);
  visitProperty<xScale, T>(params.xScale, visit);
  visitProperty<yScale, T>(params.yScale, visit);
  visitProperty<alpha, T>(params.alpha, visit);
  visitProperty<rotation, T>(params.rotation, visit);
  visitProperty<maskX, T>(params.maskX, visit);
  visitProperty<maskY, T>(params.maskY, visit);
  visitProperty<maskScaleX, T>(params.maskScaleX, visit);
  visitProperty<maskScaleY, T>(params.maskScaleY, visit);
  visitProperty<maskRotation, T>(params.maskRotation, visit);
}

template <class T>
Weak<Tween> Tweens::to(T& object, std::type_identity_t<TweenParams<T>> params) {
  auto tween = std::make_shared<Tween>();
  const Weak<T> weak(object);
  forEachProperty(params, [&](const std::optional<double>& value, auto access) {
    if (!value) return;
    const double start = access.get(object);
    const double change = params.delta ? *value : *value - start;
    using Access = decltype(access);
    tween->tracks_.push_back(
        {start, start + change, change, [weak, written = start, moved = 0.0](double to) mutable {
           if (!weak) return;
           // What else has moved the object since the last step stays added.
           if constexpr (MovesByDifference<Access>) moved += Access::get(*weak) - written;
           Access::set(*weak, to + moved);
           written = Access::get(*weak);
         }});
  });
  const auto onObject = [weak](Callback<T&> callback) -> Action {
    if (!callback) return {};
    return [weak, callback = std::move(callback)] {
      if (weak) callback(*weak);
    };
  };
  tween->objectThere_ = [weak] { return static_cast<bool>(weak); };
  tween->transition_ = params.transition ? params.transition : easing::linear;
  tween->time_ = static_cast<double>(params.time.count());
  tween->delay_ = static_cast<double>(params.delay.count());
  tween->onStart_ = onObject(std::move(params.onStart));
  tween->onComplete_ = onObject(std::move(params.onComplete));
  if (params.onFrac)
    tween->onFrac_.emplace(params.onFrac->fraction, onObject(std::move(params.onFrac->listener)));
  return start(std::move(tween));
}

template <class T>
Weak<Tween> Tweens::from(T& object, std::type_identity_t<TweenParams<T>> params) {
  forEachProperty(params, [&](std::optional<double>& value, auto access) {
    if (!value) return;
    const double now = access.get(object);
    if (params.delta) {
      access.set(object, now + *value);
      *value = -*value;
    } else {
      access.set(object, *value);
      *value = now;
    }
  });
  return to(object, std::move(params));
}

}  // namespace rovido
