// How the app gets at a screen without knowing its class.
#pragma once

namespace rovido {

class SceneObject;
class SceneStack;
struct Services;

// Builds the screen of a route. Each screen's file ends with the specialisation for its own route.
template <class Route>
SceneObject& load(SceneStack& stack, Services& app, Route route);

}  // namespace rovido
