// The region picker: countries as tabs, the states of one on the left, and the cities of one state on the
// right.
#pragma once

#include <algorithm>

#include "managers/published.h"
#include "routes/search.h"
#include "scenes/screen.h"
#include "ui/list_view.h"

namespace rovido::scenes {

// The chosen bundles, of whichever state and country.
class Selection {
 public:
  bool has(const RegionBundle& bundle) const {
    return std::ranges::count(bundles_, bundle.id, &RegionBundle::id) > 0;
  }
  bool hasAny(const RegionState& state) const {
    return std::ranges::any_of(state.bundle, [this](const RegionBundle& bundle) { return has(bundle); });
  }
  bool hasAll(const RegionState& state) const {
    return std::ranges::all_of(state.bundle, [this](const RegionBundle& bundle) { return has(bundle); });
  }

  void toggle(const RegionBundle& bundle) { set(bundle, !has(bundle)); }
  void toggleAll(const RegionState& state) {
    const bool chosen = !hasAll(state);
    for (const RegionBundle& bundle : state.bundle) set(bundle, chosen);
  }

  CityCodes cityCodes() const {
    CityCodes codes;
    for (const RegionBundle& bundle : bundles_) {
      codes.insert(codes.end(), bundle.city_codes.begin(), bundle.city_codes.end());
    }
    return codes;
  }

 private:
  void set(const RegionBundle& bundle, bool chosen) {
    if (chosen && !has(bundle)) bundles_.push_back(bundle);
    if (!chosen) std::erase_if(bundles_, [&](const RegionBundle& other) { return other.id == bundle.id; });
  }

  std::vector<RegionBundle> bundles_;
};

class ChooseRegion final : public Screen<routes::ChooseRegion> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void addCountryBar(Group& body, const Rect& area);
  Group& newTab(ListView& strip, const RegionCountry& country);
  void addPanel(Group& body, const Rect& area);
  void addBottomBar(Group& body, const Rect& area);
  void showCountry(const RegionCountry& country);
  void addStateRow(const RegionState& state);
  void showState(const RegionState& state);
  void addEntry(const std::string& name, std::function<bool()> isOn, Action toggle);

  // An action after which every tab, row and entry takes its look anew. Only a reset leaves the "all" entry
  // off by itself, for a state without bundles, until the next tap.
  Action changing(Action change);

  const std::vector<RegionCountry> countries_ = app.published.NEW_REGION_DATA;
  const RegionCountry* country_ = nullptr;
  const RegionState* state_ = nullptr;
  Selection selection_;
  bool allOffByReset_ = false;
  Signal<> changed_;
  Weak<ListView> states_, bundles_;
};

}  // namespace rovido::scenes
