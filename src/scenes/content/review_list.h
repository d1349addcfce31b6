// All reviews of a content, page by page.
#pragma once

#include "components/paged_list.h"
#include "routes/content.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class ReviewList final : public Screen<routes::ContentReview> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;

  Weak<Pager> list_;
};

}  // namespace rovido::scenes
