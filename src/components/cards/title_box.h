// A section of a page: a title over a stack of children, on white between two lines across the screen.
#pragma once

#include <string>

#include "engine/shapes.h"
#include "ui/style.h"

namespace rovido::PRV {

// Its origin is the middle of its top edge, and it grows downwards.
class TitleBox final : public Group {
 public:
  TitleBox(Group& parent, const std::string& title);

  // Takes the child in and puts it under the last one: box.add(newTravel(box, app, content)).
  void add(DisplayObject& child, double gap = SCALE::SCROLL_CONTENT_GAP);
  // With an action, the arrow and the whole title band run it.
  void addMoreButton(Action action = {});

 private:
  void stretchFrame();

  Group& frame_;
  Group& band_;
  std::optional<double> childrenBottom_;
};

inline TitleBox& newTitleBox(Group& parent, const std::string& title) { return parent.add<TitleBox>(title); }

}  // namespace rovido::PRV
