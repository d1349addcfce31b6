// One result group in full: its hits as a paged list, each on the card that suits it, under a filter panel.
#pragma once

#include "components/paged_list.h"

namespace rovido {

struct HitListOptions {
  ListKind kind;
  std::function<void(const PageQuery&, Reply<std::vector<SearchHit>>)> fetch;
  bool hideRegionButton = false;
  bool reloadClearsAtOnce = false;
};

// Starts nearest first where the user's position can be had, and asks for its first page at once.
void addHitList(ScreenFrame& frame, Services& app, const HitListOptions& options);

}  // namespace rovido
