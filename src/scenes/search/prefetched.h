// Lists of records that the opener hands over whole, with no request of their own: courses, contents and
// guest-house listings. A card for each, in the list's order; a tap opens the record's detail.
#pragma once

#include "routes/search.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class SearchCourse final : public Screen<routes::SearchCourse> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

class SearchTravel final : public Screen<routes::SearchTravel> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

class SearchEtc final : public Screen<routes::SearchEtc> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
