#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace rovido::easing {
namespace {

double inQuart(double t) { return std::pow(t, 4); }
double inQuint(double t) { return std::pow(t, 5); }

double out(Easing in, double t) { return 1 - in(1 - t); }
double inOut(Easing in, double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

double linear(double t) { return t; }
double outQuad(double t) { return t * (2 - t); }
double inExpo(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double outExpo(double t) { return out(inExpo, t); }
double inOutExpo(double t) { return inOut(inExpo, t); }
double outQuart(double t) { return out(inQuart, t); }
double inOutQuart(double t) { return inOut(inQuart, t); }
double outQuint(double t) { return out(inQuint, t); }
double outBack(double t) { return out(inBack, t); }

double inBack(double t) {
  constexpr double overshoot = 1.70158;
  return t * t * ((overshoot + 1) * t - overshoot);
}

double outElastic(double t) {
  constexpr double period = 0.3;
  return 1 - std::pow(2, -10 * t) * std::cos(t * 2 * std::numbers::pi / period);
}

}  // namespace rovido::easing
