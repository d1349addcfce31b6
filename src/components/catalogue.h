// The root page of a catalogue of products: banners, a strip of popular products, a strip of the latest, and
// a row that leads to those near the user. It loads once.
#pragma once

#include "api/rovido_network.h"
#include "ui/list_view.h"
#include "ui/screen_frame.h"

namespace rovido {

struct Services;

// The texts are message keys.
struct CatalogueOptions {
  template <class Record>
  using Method = void (RovidoNetwork::*)(Reply<std::vector<Record>>);

  struct Strip {
    Method<ContentInfo> products;
    std::string title;
    std::string listTitle;  // of the list that it opens
  };
  struct NearRow {
    std::string title;
    std::string listTitle;
    std::string gpsOffAlert;
  };

  Method<FeaturedPreview> banners;
  Strip popular;
  Strip latest;
  NearRow near;
  std::function<void(const std::string& title, Sort sort)> openList;
};

// The page fills the frame's body.
ListView& newCatalogue(ScreenFrame& frame, Services& app, CatalogueOptions options);

}  // namespace rovido
