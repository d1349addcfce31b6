// What a guest is shown in place of a member's things: five pages on what the app does, and the buttons to
// sign up and to log in.
#pragma once

#include <string_view>

#include "engine/display_object.h"

namespace rovido {

struct Services;

// What is taken at the top and the bottom of the screen, by a close button or the tab bar.
struct OnboardingOptions {
  double topInset = 0;
  double bottomInset = 0;
};

// In screen coordinates, without a background.
Group& newOnboarding(Group& parent, Services& app, const OnboardingOptions& options = {});

struct CaptionOptions {
  std::string_view titleKey;
  std::string_view textKey;
  double gap = 0;
};

// The title and the text under a picture, as the pages have them. Its origin is the middle of its top edge.
Group& newPictureCaption(Group& parent, const CaptionOptions& options);

}  // namespace rovido
