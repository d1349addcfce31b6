// What every card is: a box of a fixed size, centred on its origin, that nothing in it can outgrow. Its tap
// can be replaced with setAction.
#pragma once

#include <optional>

#include "base/id.h"
#include "base/numbers.h"
#include "engine/shapes.h"

namespace rovido {

struct Services;

namespace PRV {

struct CardOptions {
  Size sizeOr(Size usual) const { return {width.value_or(usual.width), height.value_or(usual.height)}; }

  std::optional<double> width;
  std::optional<double> height;
  // These two are the travel card's alone.
  std::optional<Position> target;  // the distance is from here, not from the user
  Id content_id;                   // the chips wait for the server's word on whether this is in a stamp tour
};

class Card : public Container {
 public:
  Card(Group& parent, Size size, Action action = {});

  // The card's edges, for placing things on it.
  Rect area() const { return localBounds(); }
};

// The size of the cards that span the screen: courses, stamp tours, links and featured collections.
Size wideCardSize();

// A white box within a thin line, centred on its origin: a frame, or the place of a card that is yet to come.
Group& newOutLineBg(Group& parent, Size size);

}  // namespace PRV
}  // namespace rovido
