// A featured collection: its contents with their prices, each card edged in the colour of its kind.
#pragma once

#include "components/cards/card_parts.h"
#include "components/collection_page.h"
#include "routes/content.h"
#include "routes/course.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class FeaturedDetail final : public Screen<routes::FeaturedDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void addPriceAndKind(PRV::Card& card, const ContentInfo& content, const Rect& picture);

  const FeaturedInfo& featured_ = params.info;
  Weak<CollectionPage> page_;
};

}  // namespace rovido::scenes
