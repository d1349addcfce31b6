// Easing curves: each maps the share of the time gone to the share of the way done. Screens and widgets move
// with them, and so do tweens, which find a curve by its name.
#pragma once

#include <span>
#include <string_view>

namespace rovido {

using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inOutCubic(double t);
double inQuart(double t);
double outQuart(double t);
double inOutQuart(double t);
double inQuint(double t);
double outQuint(double t);
double inOutQuint(double t);
// The exponential and elastic curves begin at exactly 0 and end at exactly 1.
double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inCirc(double t);
double outCirc(double t);
double inOutCirc(double t);
// Period 0.3 of the time (0.45 in and out), with the amplitude of the whole way.
double inElastic(double t);
double outElastic(double t);
double inOutElastic(double t);
// Overshoot 1.70158 (in and out: 1.525 times that).
double inBack(double t);
double outBack(double t);
double inOutBack(double t);
double inBounce(double t);
double outBounce(double t);
double inOutBounce(double t);

struct Named {
  std::string_view name;
  Easing curve;
};

// Every curve above, by its name.
std::span<const Named> all();
// An unknown name, or none, gives linear.
Easing byName(std::string_view name);

// The value after `t` of `d` ms on the way from `b` by `c`: b at the start, b + c at the end.
double at(Easing curve, double t, double b, double c, double d);

}  // namespace easing
}  // namespace rovido
