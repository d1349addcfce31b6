// Easing curves: each maps the share of the time gone to the share of the way done.
#pragma once

namespace rovido {

using Easing = double (*)(double);

namespace easing {

double linear(double t);
double outQuad(double t);
double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);
double outQuart(double t);
double inOutQuart(double t);
double outQuint(double t);
double inBack(double t);
double outBack(double t);
double outElastic(double t);

}  // namespace easing
}  // namespace rovido
