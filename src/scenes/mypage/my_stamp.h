// The user's runs of stamp tours: the hub with a box for the ongoing and one for the completed runs, and the
// list of each kind, which comes with its first page. The archive's pair are older copies of the lists under
// titles of their own.
#pragma once

#include "routes/stamp.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class MyStamp final : public Screen<routes::MyStamp> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  // Returns the box's bottom.
  double addBox(Group& content, double top, bool is_complete, int count);
  void openRuns(bool is_complete);
};

// One kind of run, by its route.
template <class Route>
class RunList final : public Screen<Route> {
 public:
  using Screen<Route>::Screen;

 private:
  void create() override;
};

using MyStampIng = RunList<routes::MyStampIng>;
using MyStampEnd = RunList<routes::MyStampEnd>;
using ArchiveStampIng = RunList<routes::ArchiveStampIng>;
using ArchiveStampEnd = RunList<routes::ArchiveStampEnd>;

}  // namespace rovido::scenes
