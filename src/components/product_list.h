// The whole of a screen that lists a catalogue's products in one order, with a filter by type and region.
#pragma once

#include "api/rovido_network.h"
#include "components/cards/content_cards.h"
#include "ui/scene_object.h"

namespace rovido {

struct ProductListOptions {
  std::string title;
  Sort sort_type;
  ListKind kind;  // whose types the filter offers
  void (RovidoNetwork::*page)(int lastIndex, const FilterValue& filter,
                              Reply<std::vector<ContentInfo>> reply);
  PRV::ContentCard& (*card)(Group& parent, Services& app, const ContentInfo& product);
  TabBarMode tabBar = TabBarMode::disabled;
};

// Asks for the first page, under the loading overlay.
void addProductList(SceneObject& scene, Services& app, const ProductListOptions& options);

}  // namespace rovido
