// Opening an item that is known only by its kind and its id; known as SL.
#pragma once

#include "api/item_link.h"

namespace rovido {

class Enterprise;
class RovidoNetwork;
class SceneStack;
class Ui;

class SceneLink {
 public:
  SceneLink(RovidoNetwork& RVN, Ui& ui, Enterprise& EP) : RVN_(RVN), ui_(ui), EP_(EP) {}

  // Fetches the item under the loading overlay and opens its screen, on the current stack unless one is
  // given. Nothing opens when the screen that was on top has gone by then.
  void moveScene(ElementType type, const Id& id, SceneStack* stack = nullptr);

 private:
  RovidoNetwork& RVN_;
  Ui& ui_;
  Enterprise& EP_;
};

}  // namespace rovido
