// The cards of a content. A tap opens its detail.
#pragma once

#include "api/content.h"
#include "components/cards/card.h"
#include "ui/labels.h"

namespace rovido::PRV {

class ContentCard final : public Card {
 public:
  ContentCard(Group& parent, Services& app, const ContentInfo& content, Size size);

  // For the builders. The distance is measured once, from `origin` or from the user.
  DistanceLabel& addDistance(IconStyle style, std::optional<Position> origin = {});
  // From now on it is measured from the user every second.
  void followUser();

 private:
  void awaitFirstPosition();
  void measureFromUser();

  Services& app_;
  std::optional<Position> place_;
  Weak<DistanceLabel> distance_;
  Task awaiting_;
};

// The title and the chips on the picture.
ContentCard& newTravel(Group& parent, Services& app, const ContentInfo& content,
                       const CardOptions& options = {});
// The price on the picture, the texts under it.
ContentCard& newGoods(Group& parent, Services& app, const ContentInfo& content);
// The same with a larger title, and always with the address.
ContentCard& newAccomodation(Group& parent, Services& app, const ContentInfo& content);

Size travelCardSize();
// Without the line around it, which adds a unit on every side.
Size goodsCardSize();

}  // namespace rovido::PRV
