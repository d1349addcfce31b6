// The card of a stamp tour, or of one of the user's runs of it. A tap opens the tour's detail.
#pragma once

#include "api/stamp.h"
#include "components/cards/card.h"

namespace rovido {
namespace PRV {

class StampCard final : public Card {
 public:
  StampCard(Group& parent, Services& app, const StampInfo& tour, Size size);

  Group& title;
};

// Bears the stamp mark, for where tours stand among other things.
StampCard& newStamp(Group& parent, Services& app, const StampInfo& tour, const CardOptions& options = {});

}  // namespace PRV

// The plain card, for lists of tours or of runs.
namespace forms {

PRV::StampCard& stamp(Group& parent, Services& app, const StampInfo& tour,
                      const PRV::CardOptions& options = {});
PRV::StampCard& stamp(Group& parent, Services& app, const StampHistoryInfo& run,
                      const PRV::CardOptions& options = {});

}  // namespace forms
}  // namespace rovido
