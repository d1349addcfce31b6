// The five tabs: their icons, their stacks, and what pressing and leaving each does.
#pragma once

namespace rovido {

struct Services;

void buildTabBar(Services& app);

}  // namespace rovido
