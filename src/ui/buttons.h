// Push buttons: of two pictures, of a label on a coloured bar, and the back button of a title bar.
#pragma once

#include <string>

#include "base/screen.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "ui/style.h"

namespace rovido {

// Shows `overFile` while it is pressed, and acts on release.
Group& newButton(Group& parent, const std::string& defaultFile, const std::string& overFile,
                 Action onRelease);
// The same for the usual pair of pictures, `stem`_a.png and `stem`_b.png.
Group& newButton(Group& parent, const std::string& stem, Action onRelease);

// The white cross, for dark backgrounds.
Group& newLightCloseButton(Group& parent, Action onRelease);

struct LabelButtonOptions {
  std::string label;
  Size size;
  Color fill = COLOR::PRIMARY_DEEP;
  double cornerRadius = 5;
  Action action;
  bool active = true;
};

// A rounded bar with a white label, dimmed while it is pressed. An inactive one is grey and ignores taps.
class LabelButton final : public Group {
 public:
  LabelButton(Group& parent, const LabelButtonOptions& options);

  void setActive(bool active);
  bool isActive() const { return active_; }

  Rectangle& bg;
  Text& label;

 private:
  Color fill_;
  Action action_;
  bool active_ = false;
};

enum class BackButton { arrow, whiteArrow, close };

// Without a callback it closes the current stack's top screen.
Group& getBackButton(Group& parent, BackButton type, Action callback = {});

}  // namespace rovido
