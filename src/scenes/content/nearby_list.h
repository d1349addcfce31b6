// All places near a content, page by page, each with its distance from that content.
#pragma once

#include "components/paged_list.h"
#include "routes/content.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class NearbyList final : public Screen<routes::ContentNearby> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;
  void addCard(Group& row, ContentInfo place);

  Weak<Pager> list_;
};

}  // namespace rovido::scenes
