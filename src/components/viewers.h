// The full-screen galleries, of photos and of a photo comic's pages, and the way to the 360-degree page.
// A gallery ends with the screen that opened it.
#pragma once

#include <string>
#include <vector>

#include "base/id.h"
#include "engine/display_object.h"

namespace rovido {

struct Services;

// The first `max_index` pictures of a content's list are 360-degree pictures.
struct Pictures360 {
  int max_index = 0;
  std::string title;
  Id content_id;
};

// Pictures are counted from 1. Null, and nothing happens, while a viewer is open.
Group* showImageViewer(Services& app, const std::vector<std::string>& urls, int startIndex = 1,
                       const Pictures360& pictures360 = {});
// Its switch says whether a content's detail opens it unasked.
void showPhototoon(Services& app, const std::vector<std::string>& urls, const std::string& title);

// Lays the 360-degree mark on a slide, whose tap then opens the page of that picture.
void mark360(Group& slide, Services& app, const Pictures360& pictures360, int index);

// Null for any kind but "facebook".
Group* getShareButton(Group& parent, std::string_view kind = "facebook", Action callback = {});

}  // namespace rovido
