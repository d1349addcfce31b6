// The reviews of one user, page by page, and the reviews of one content item, handed over whole.
#pragma once

#include "components/paged_list.h"
#include "routes/review.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class Review final : public Screen<routes::Review> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

class TravelReview final : public Screen<routes::TravelReview> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void renderRow(Group& row, size_t index);
};

}  // namespace rovido::scenes
