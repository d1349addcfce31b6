// An empty stage, 320 by 568 units at two pixels to the unit, for a test to build on.
#pragma once

#include "engine/shapes.h"
#include "support/test_app.h"

namespace rovido {

using testing::ElementsAre;
using testing::IsEmpty;

class EngineTest : public testing::Test, public TestApp {
 protected:
  static Rectangle& addBox(Group& parent, const Rect& area, Color fill = white) {
    auto& box = parent.add<Rectangle>(area.size(), fill);
    box.setPosition(area.center());
    return box;
  }

  // An action that writes a word into `log`.
  Action note(const std::string& word) {
    return [this, word] { log.push_back(word); };
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  Stage& stage = ui();
  Group& root = stage.root().add();
  std::vector<std::string> log;
};

}  // namespace rovido
