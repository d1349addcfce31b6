/*
 * Turns the elapsed part of a transition, 0 to 1, into the share of the way covered, which is 0 at
 * the start and 1 at the end but may leave that range in between for the back and elastic curves.
 * Many curves are derived from one base shape through out() and inOut(); the others have formulas
 * of their own. Callers can pick a curve by name and apply it to a range of values.
 */
#include "engine/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace rovido::easing {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double overshoot = 1.70158;

// Plays a curve backwards and upside down: outCubic(0.25) is 1 - 0.75 cubed, about 0.578.
double out(Easing in, double t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5, the second mirrored: inOutQuad(0.75) is 1 - 0.25 / 2 =
// 0.875.
double inOut(Easing in, double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

double backBy(double s, double t) { return t * t * ((s + 1) * t - s); }
// The deepest dip is about 0.2 here against 0.1 for plain `overshoot`; inOut() halves it back to
// 0.1.
double inBackFurther(double t) { return backBy(overshoot * 1.525, t); }

// Begins after `t` == 0 with a swing of the given period and shift; the whole way is its amplitude.
double elasticSwing(double t, double period) {
  // Callers pass times up to 0, where the sine is -1, so they negate the result.
  return std::pow(2, 10 * t) * std::sin((t - period / 4) * 2 * pi / period);
}

}  // namespace

double linear(double t) { return t; }
double inQuad(double t) { return t * t; }
double outQuad(double t) { return t * (2 - t); }
double inOutQuad(double t) { return inOut(inQuad, t); }
double inCubic(double t) { return t * t * t; }
double outCubic(double t) { return out(inCubic, t); }
double inOutCubic(double t) { return inOut(inCubic, t); }
double inQuart(double t) { return std::pow(t, 4); }
double outQuart(double t) { return out(inQuart, t); }
double inOutQuart(double t) { return inOut(inQuart, t); }
double inQuint(double t) { return std::pow(t, 5); }
double outQuint(double t) { return out(inQuint, t); }
double inOutQuint(double t) { return inOut(inQuint, t); }

// The power alone would start at about 0.001, not 0.
double inExpo(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double outExpo(double t) { return out(inExpo, t); }
double inOutExpo(double t) { return inOut(inExpo, t); }

double inSine(double t) { return 1 - std::cos(t * pi / 2); }
double outSine(double t) { return std::sin(t * pi / 2); }
double inOutSine(double t) { return (1 - std::cos(pi * t)) / 2; }

double inCirc(double t) { return 1 - std::sqrt(1 - t * t); }
double outCirc(double t) { return out(inCirc, t); }
double inOutCirc(double t) { return inOut(inCirc, t); }

double inElastic(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return -elasticSwing(t - 1, 0.3);
}

double outElastic(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  constexpr double period = 0.3;
  // The mirror of inElastic() written out: the quarter-period shift turns its sine into a cosine.
  return 1 - std::pow(2, -10 * t) * std::cos(t * 2 * pi / period);
}

double inOutElastic(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  constexpr double period = 0.45;
  // Runs from -1 to 1; both branches give 0.5 at its 0.
  const double half = 2 * t - 1;
  if (half < 0) return -elasticSwing(half, period) / 2;
  return std::pow(2, -10 * half) * std::sin((half - period / 4) * 2 * pi / period) / 2 + 1;
}

double inBack(double t) { return backBy(overshoot, t); }
double outBack(double t) { return out(inBack, t); }
double inOutBack(double t) { return inOut(inBackFurther, t); }

double outBounce(double t) {
  // `k` is `span` squared, so the first parabola reaches exactly 1 at t = 1 / span, and each later
  // arc starts and ends at 1.
  constexpr double k = 7.5625, span = 2.75;
  // Each later bounce is a parabola that turns at `middle`, where it comes to `rise`.
  const auto arc = [&](double middle, double rise) { return k * (t - middle) * (t - middle) + rise; };
  if (t < 1 / span) return k * t * t;
  if (t < 2 / span) return arc(1.5 / span, 0.75);
  if (t < 2.5 / span) return arc(2.25 / span, 0.9375);
  return arc(2.625 / span, 0.984375);
}
// Mirroring works in both directions, so out() also makes the in curve from the out curve.
double inBounce(double t) { return out(outBounce, t); }
double inOutBounce(double t) { return inOut(inBounce, t); }

std::span<const Named> all() {
  // Static, so that the returned span stays valid.
  static constexpr std::array<Named, 31> curves = {{
      {"linear", linear},
      {"inQuad", inQuad},
      {"outQuad", outQuad},
      {"inOutQuad", inOutQuad},
      {"inCubic", inCubic},
      {"outCubic", outCubic},
      {"inOutCubic", inOutCubic},
      {"inQuart", inQuart},
      {"outQuart", outQuart},
      {"inOutQuart", inOutQuart},
      {"inQuint", inQuint},
      {"outQuint", outQuint},
      {"inOutQuint", inOutQuint},
      {"inExpo", inExpo},
      {"outExpo", outExpo},
      {"inOutExpo", inOutExpo},
      {"inSine", inSine},
      {"outSine", outSine},
      {"inOutSine", inOutSine},
      {"inCirc", inCirc},
      {"outCirc", outCirc},
      {"inOutCirc", inOutCirc},
      {"inElastic", inElastic},
      {"outElastic", outElastic},
      {"inOutElastic", inOutElastic},
      {"inBack", inBack},
      {"outBack", outBack},
      {"inOutBack", inOutBack},
      {"outBounce", outBounce},
      {"inBounce", inBounce},
      {"inOutBounce", inOutBounce},
  }};
  return curves;
}

Easing byName(std::string_view name) {
  for (const Named& named : all()) {
    if (named.name == name) return named.curve;
  }
  // An unknown name gives an even pace, so the result can be called without a check.
  return linear;
}

// `c` is the change, not the end value: inQuad with t 50, b 10, c 100, d 200 gives 10 + 100 *
// 0.0625 = 16.25. Without a positive duration the result is the end, b + c.
double at(Easing curve, double t, double b, double c, double d) { return b + c * (d > 0 ? curve(t / d) : 1); }

}  // namespace rovido::easing
