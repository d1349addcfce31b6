// The share sheet: a feed post, the messenger's share page, or the link on the clipboard.
#pragma once

#include <string>

#include "base/id.h"
#include "base/screen.h"

namespace rovido {

class Overlay;
struct Services;

enum class ShareType { content, course, stamp };

struct ShareOptions {
  ShareType share_type = ShareType::content;
  Id id;
  std::string title;
  std::string description;  // these two are left out of the post when they are empty
  std::string picture;
  Point position{screen().centerX, screen().centerY - 75_h};
};

// The links are in the app's language, and the sheet ends with the screen that opened it. Null, and nothing
// happens, while a sheet is open.
Overlay* showShare(Services& app, const ShareOptions& options);

}  // namespace rovido
