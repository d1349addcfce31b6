// One group of a keyword search in full, page by page.
#pragma once

#include "routes/search.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class SearchMore final : public Screen<routes::SearchMore> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
