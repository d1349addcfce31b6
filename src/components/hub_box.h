// What the hubs of the user's runs and saved items share: a large box for each kind, with its count and a
// button, that opens the kind's list; and that list, which comes with its first page and fetches the rest
// under the loading overlay.
#pragma once

#include <string>
#include <vector>

#include "components/paged_list.h"
#include "ui/scene_object.h"
#include "ui/screen_frame.h"

namespace rovido {

enum class HubBoxKind {
  // A bundled picture scaled towards a square of the screen's width, the title set over it, and a touch that
  // the box follows itself: it hands the touch to the hub's scroll view after 10 pixels up or down.
  runs,
  // A picture from the web filling the width and 420h, or grey without one, larger texts, and the touch
  // dispatcher, which hands vertical drags to the hub's list.
  saved,
};

struct HubBoxOptions {
  HubBoxKind kind = HubBoxKind::runs;
  std::string title;
  int count = 0;
  std::string picture;  // runs: the bundled picture, under G_IMG_DIR; saved: the address, "" for none
  Action open;          // a tap on the box or on its view button
};

// Anchored at its top centre. The box must stand in the scroll view that it hands its drags to.
Group& newHubBox(Group& parent, Services& app, const HubBoxOptions& options);

template <class Record>
struct FirstPageListOptions {
  std::string title;
  std::vector<Record> firstPage;
  std::function<void(int lastIndex, Reply<std::vector<Record>>)> fetch;
  double cardHeight = 0;                                    // without the gap between cards
  std::function<void(Group& row, const Record&)> buildRow;  // a row's origin is its centre
};

// What every list that a hub opens does while it pages: each pull past its end, while no page is out, stops
// the list and asks for the page after the rows so far under the overlay. No page ends the paging.
PagingRules hubListPaging(SceneObject& scene);

// The screen's frame and the list, with the first page in it.
template <class Record>
PagedList<Record>& addFirstPageList(SceneObject& scene, Services& app, FirstPageListOptions<Record> options) {
  auto& frame = newScreenFrame(scene, {.title = options.title});
  auto fetch = [fetch = std::move(options.fetch)](const PageQuery& page, Reply<std::vector<Record>> reply) {
    fetch(page.lastIndex, std::move(reply));
  };
  auto& list = newPagedList<Record>(frame, app,
                                    {.fetch = std::move(fetch),
                                     .cardHeight = options.cardHeight,
                                     .buildRow = std::move(options.buildRow),
                                     .rules = hubListPaging(scene)});
  list.append(options.firstPage);
  return list;
}

}  // namespace rovido
