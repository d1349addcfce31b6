// The newest reviews of all users, page by page.
#pragma once

#include "components/paged_list.h"
#include "routes/home.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class Feed final : public Screen<routes::Feed> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;
  Id lastReviewId() const;

  Weak<PagedList<ReviewInfo>> list_;
};

}  // namespace rovido::scenes
