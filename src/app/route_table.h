// Which screen each route opens.
#pragma once

namespace rovido {

struct Services;

void addScreens(Services& app);

}  // namespace rovido
